// Test-side writers of small container files: the R2000 locator table, the
// paged layout of R2010 and later, and the R2007 layout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DWGRD_HeaderMask.hxx"
#include "Encode2007.hxx"

namespace dwgtest {

inline void PutU32(Bytes& b, std::size_t at, uint32_t v)
{
    if (b.size() < at + 4) {
        b.resize(at + 4);
    }
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}
inline void PutU64(Bytes& b, std::size_t at, uint64_t v)
{
    PutU32(b, at, static_cast<uint32_t>(v));
    PutU32(b, at + 4, static_cast<uint32_t>(v >> 32));
}
inline void AppendU32(Bytes& b, uint32_t v)
{
    PutU32(b, b.size(), v);
}
inline void AppendU64(Bytes& b, uint64_t v)
{
    PutU64(b, b.size(), v);
}
inline void Append(Bytes& b, const Bytes& more)
{
    b.insert(b.end(), more.begin(), more.end());
}

inline Bytes Pattern(std::size_t n, uint8_t seed)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) {
        b[i] = static_cast<uint8_t>(seed + i * 13 + (i >> 8));
    }
    return b;
}

//! A paged-layout compressed stream of one literal (at least 4 bytes).
inline Bytes LiteralStream2004(const Bytes& payload)
{
    Bytes out;
    const std::size_t n = payload.size();
    if (n <= 18) {
        out.push_back(static_cast<uint8_t>(n - 3));
    } else {
        out.push_back(0);
        std::size_t rest = n - 18;
        while (rest > 255) {
            out.push_back(0);
            rest -= 255;
        }
        out.push_back(static_cast<uint8_t>(rest));
    }
    Append(out, payload);
    out.push_back(0x11);
    return out;
}

// ---------------------------------------------------------------------------
// The paged layout.

struct PagedPage
{
    Bytes payload;            //!< the bytes the page decodes to
    uint64_t start = 0;       //!< where they go in the section
    int64_t dataSizeDelta = 0; //!< added to the data size stored in the page header
    Bytes dataOverride;       //!< when set, stored as the page's data instead
};

struct PagedSection
{
    std::string name;
    uint32_t compressed = 2;
    uint32_t maxDecompressed = 0x7400;
    uint64_t size = 0;
    std::vector<PagedPage> pages;
    std::vector<uint32_t> extraPageNumbers; //!< further page records naming these numbers
};

struct PagedFile
{
    std::string version = "AC1024";
    std::vector<PagedSection> sections;
    bool gapBeforeSectionMap = false;  //!< a gap entry (negative number) before the section map page
    bool compressSystemPages = true;
    int64_t sectionMapPageOverride = -1;
    uint32_t descriptionCountOverride = 0;
    //! The decompressed sizes that the page map's and the section map's page
    //! headers state, when set.
    std::optional<uint32_t> pageMapSizeOverride;
    std::optional<uint32_t> sectionMapSizeOverride;
    //! Bytes stored after the compressed stream of each system page (its end
    //! instruction closes it) and counted in its compressed size.
    std::size_t systemPagePadding = 0;

    // Filled by Build.
    uint32_t sectionMapPage = 0;
    std::size_t pageMapOffset = 0;

    Bytes SystemPage(const Bytes& data, std::optional<uint32_t> statedSize = std::nullopt) const
    {
        Bytes page;
        Bytes stored = compressSystemPages ? LiteralStream2004(data) : data;
        if (compressSystemPages) {
            stored.resize(stored.size() + systemPagePadding, 0);
        }
        AppendU32(page, 0x41630E3B);
        AppendU32(page, statedSize.value_or(static_cast<uint32_t>(data.size())));
        AppendU32(page, static_cast<uint32_t>(stored.size()));
        AppendU32(page, compressSystemPages ? 2 : 1);
        AppendU32(page, 0);
        Append(page, stored);
        return page;
    }

    Bytes Build()
    {
        Bytes file(0x100, 0);
        for (std::size_t i = 0; i < version.size(); ++i) {
            file[i] = static_cast<uint8_t>(version[i]);
        }
        struct Entry
        {
            int32_t number;
            uint32_t size;
        };
        std::vector<Entry> entries;
        std::vector<std::vector<uint32_t>> numbers(sections.size());
        uint32_t next = 1;
        for (std::size_t s = 0; s < sections.size(); ++s) {
            for (const auto& p : sections[s].pages) {
                const std::size_t offset = file.size();
                Bytes data = p.dataOverride.empty()
                                 ? (sections[s].compressed == 2 ? LiteralStream2004(p.payload) : p.payload)
                                 : p.dataOverride;
                Bytes header(32, 0);
                PutU32(header, 0, 0x4163043B);
                PutU32(header, 8, static_cast<uint32_t>(static_cast<int64_t>(data.size()) + p.dataSizeDelta));
                PutU32(header, 12, static_cast<uint32_t>(p.payload.size()));
                const uint32_t mask = 0x4164536B ^ static_cast<uint32_t>(offset);
                for (std::size_t w = 0; w < 8; ++w) {
                    uint32_t v = header[4 * w] | (header[4 * w + 1] << 8) | (header[4 * w + 2] << 16)
                                 | (static_cast<uint32_t>(header[4 * w + 3]) << 24);
                    PutU32(header, 4 * w, v ^ mask);
                }
                Append(file, header);
                Append(file, data);
                entries.push_back({static_cast<int32_t>(next), static_cast<uint32_t>(32 + data.size())});
                numbers[s].push_back(next++);
            }
        }
        // The section map.
        Bytes map;
        AppendU32(map, descriptionCountOverride ? descriptionCountOverride : static_cast<uint32_t>(sections.size()));
        AppendU32(map, 2);
        AppendU32(map, 0x7400);
        AppendU32(map, 0);
        AppendU32(map, static_cast<uint32_t>(sections.size()));
        for (std::size_t s = 0; s < sections.size(); ++s) {
            const auto& d = sections[s];
            AppendU64(map, d.size);
            AppendU32(map, static_cast<uint32_t>(d.pages.size() + d.extraPageNumbers.size()));
            AppendU32(map, d.maxDecompressed);
            AppendU32(map, 1);
            AppendU32(map, d.compressed);
            AppendU32(map, static_cast<uint32_t>(s + 1));
            AppendU32(map, 0);
            Bytes name(64, 0);
            for (std::size_t i = 0; i < d.name.size() && i < 64; ++i) {
                name[i] = static_cast<uint8_t>(d.name[i]);
            }
            Append(map, name);
            for (std::size_t p = 0; p < d.pages.size(); ++p) {
                AppendU32(map, numbers[s][p]);
                AppendU32(map, static_cast<uint32_t>(d.pages[p].payload.size()));
                AppendU64(map, d.pages[p].start);
            }
            for (uint32_t extra : d.extraPageNumbers) {
                AppendU32(map, extra);
                AppendU32(map, 0);
                AppendU64(map, 0);
            }
        }
        if (gapBeforeSectionMap) {
            file.resize(file.size() + 64, 0xCC);
            entries.push_back({-7, 64});
        }
        sectionMapPage = next++;
        const Bytes mapPage = SystemPage(map, sectionMapSizeOverride);
        Append(file, mapPage);
        entries.push_back({static_cast<int32_t>(sectionMapPage), static_cast<uint32_t>(mapPage.size())});
        // The page map, the last page.
        pageMapOffset = file.size();
        const uint32_t pageMapNumber = next++;
        Bytes pm;
        entries.push_back({static_cast<int32_t>(pageMapNumber), 0});
        for (const auto& e : entries) {
            AppendU32(pm, static_cast<uint32_t>(e.number));
            AppendU32(pm, e.size);
            if (e.number <= 0) {
                for (int i = 0; i < 4; ++i) {
                    AppendU32(pm, 0);
                }
            }
        }
        Append(file, SystemPage(pm, pageMapSizeOverride));
        // The masked file header.
        Bytes header(108, 0);
        const char id[] = "AcFssFcAJMB";
        for (std::size_t i = 0; i < sizeof id; ++i) {
            header[i] = static_cast<uint8_t>(id[i]);
        }
        PutU32(header, 0x54, static_cast<uint32_t>(pageMapOffset - 0x100));
        PutU32(header, 0x5C, sectionMapPageOverride >= 0 ? static_cast<uint32_t>(sectionMapPageOverride)
                                                         : sectionMapPage);
        const auto& mask = morva::internal::DWGRD_HeaderMask();
        for (std::size_t i = 0; i < 108; ++i) {
            file[0x80 + i] = header[i] ^ mask[i];
        }
        return file;
    }
};

// ---------------------------------------------------------------------------
// The R2007 layout.

//! n codewords of k data bytes from data (zero-padded), stored interleaved
//! with parity bytes 0xA5.
inline Bytes Interleave(const Bytes& data, std::size_t k, std::size_t n)
{
    Bytes run(n * 255, 0xA5);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < k; ++j) {
            const std::size_t t = i * k + j;
            run[j * n + i] = t < data.size() ? data[t] : 0;
        }
    }
    return run;
}

inline std::size_t Codewords(std::size_t bytes, std::size_t k)
{
    const std::size_t aligned = (bytes + 7) & ~std::size_t(7);
    return (aligned + k - 1) / k;
}

struct R2007Page
{
    Bytes payload;
    uint64_t start = 0;
    bool compress = true;
    std::size_t truncateTo = 0; //!< when set, the page is cut to this many bytes
    Bytes streamOverride;       //!< when set, the compressed stream stored instead
};

struct R2007Section
{
    std::string name;
    uint64_t encoding = 4; //!< 4 encoded, 1 stored as is
    uint64_t size = 0;
    std::vector<R2007Page> pages;
};

struct R2007File
{
    std::vector<R2007Section> sections;
    uint64_t pageMapFactor = 3;
    uint64_t sectionMapFactor = 1;
    bool storedHeader = false;
    int32_t headerSizeOverride = 0; //!< when set, stored at 0x18 of the header data
    Bytes headerStreamOverride;
    //! The uncompressed sizes that the file header states for the page map
    //! and the section map, when set.
    std::optional<uint64_t> pageMapSizeOverride;
    std::optional<uint64_t> sectionMapSizeOverride;

    Bytes Build()
    {
        Bytes file(0x480, 0);
        const char version[] = "AC1021";
        for (std::size_t i = 0; i < 6; ++i) {
            file[i] = static_cast<uint8_t>(version[i]);
        }
        struct Entry
        {
            uint64_t size;
            int64_t id;
        };
        std::vector<Entry> entries;
        int64_t nextId = 1;
        Bytes map;
        for (const auto& s : sections) {
            AppendU64(map, s.size);
            AppendU64(map, 0x7400);
            AppendU64(map, 0);
            AppendU64(map, 0x1234);
            std::u16string name(s.name.begin(), s.name.end());
            name.push_back(u'\0');
            AppendU64(map, name.size() * 2);
            AppendU64(map, 0);
            AppendU64(map, s.encoding);
            AppendU64(map, s.pages.size());
            for (char16_t c : name) {
                map.push_back(static_cast<uint8_t>(c));
                map.push_back(static_cast<uint8_t>(c >> 8));
            }
            for (const auto& p : s.pages) {
                Bytes stored;
                uint64_t c = 0;
                if (s.encoding == 1) {
                    stored = p.payload;
                    stored.resize((stored.size() + 31) & ~std::size_t(31), 0x5A);
                    c = p.payload.size();
                } else if (p.compress) {
                    const Bytes stream = p.streamOverride.empty() ? LiteralStream2007(p.payload) : p.streamOverride;
                    c = stream.size();
                    stored = Interleave(stream, 251, Codewords(stream.size(), 251));
                } else {
                    c = p.payload.size();
                    stored = Interleave(p.payload, 251, Codewords(p.payload.size(), 251));
                }
                if (p.truncateTo) {
                    stored.resize(p.truncateTo);
                }
                Append(file, stored);
                entries.push_back({stored.size(), nextId});
                AppendU64(map, p.start);
                AppendU64(map, stored.size());
                AppendU64(map, static_cast<uint64_t>(nextId));
                AppendU64(map, p.payload.size());
                AppendU64(map, c);
                AppendU64(map, 0);
                AppendU64(map, 0);
                ++nextId;
            }
        }
        // Section map page.
        const Bytes mapStream = LiteralStream2007(map);
        const std::size_t mapCodewords =
            sectionMapFactor ? Codewords(mapStream.size() * sectionMapFactor, 239) : Codewords(mapStream.size(), 239);
        const Bytes mapPage = Interleave(mapStream, 239, mapCodewords);
        const int64_t mapId = nextId++;
        Append(file, mapPage);
        entries.push_back({mapPage.size(), mapId});
        // Page map, last.
        const std::size_t pageMapOffset = file.size();
        Bytes pm;
        for (const auto& e : entries) {
            AppendU64(pm, e.size);
            AppendU64(pm, static_cast<uint64_t>(e.id));
        }
        const Bytes pmStream = LiteralStream2007(pm);
        const std::size_t pmCodewords =
            pageMapFactor ? Codewords(pmStream.size() * pageMapFactor, 239) : Codewords(pmStream.size(), 239);
        Append(file, Interleave(pmStream, 239, pmCodewords));
        // File header.
        Bytes header(0x110, 0);
        PutU64(header, 0x18, pageMapFactor);
        PutU64(header, 0x38, pageMapOffset - 0x480);
        PutU64(header, 0x50, pmStream.size());
        PutU64(header, 0x58, pageMapSizeOverride.value_or(pm.size()));
        PutU64(header, 0xB0, mapStream.size());
        PutU64(header, 0xC0, static_cast<uint64_t>(mapId));
        PutU64(header, 0xC8, sectionMapSizeOverride.value_or(map.size()));
        PutU64(header, 0xD8, sectionMapFactor);
        Bytes data(0x20, 0);
        const Bytes stream = !headerStreamOverride.empty() ? headerStreamOverride
                             : storedHeader                ? header
                                                           : LiteralStream2007(header);
        const int32_t stated = headerSizeOverride ? headerSizeOverride
                               : storedHeader     ? -static_cast<int32_t>(stream.size())
                                                  : static_cast<int32_t>(stream.size());
        PutU32(data, 0x18, static_cast<uint32_t>(stated));
        Append(data, stream);
        const Bytes run = Interleave(data, 239, 3);
        std::copy(run.begin(), run.end(), file.begin() + 0x80);
        return file;
    }
};

} // namespace dwgtest
