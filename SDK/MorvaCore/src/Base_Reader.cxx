#include "Base_Reader.hxx"

#include "Base_Memory.hxx"

namespace morva {

Base_Reader::Base_Reader(Base_Reader_Private* impl) : myImpl(impl) {}

Base_Reader::~Base_Reader()
{
    if (myImpl) {
        void* block = dynamic_cast<void*>(myImpl);
        myImpl->~Base_Reader_Private();
        morva_free(block);
    }
}

} // namespace morva
