// Fuzzes the bitmap reader: any bytes as a picture file.
//
// Each input is decoded as the game decodes a picture, twice, with every new heap block filled
// with another byte each time: a picture that is shown must come out the same, opaque and
// whole, whatever the heap held. Where the fast path takes the picture, it must show it pixel
// for pixel as Qt's reader does. A broken promise aborts, so libFuzzer keeps the input.
#include "platform/bitmap.h"

#include <QByteArray>
#include <QImage>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));

namespace {

void require(bool holds, const char* promise)
{
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// The byte that every new heap block holds while a fill is on; -1: left as the allocator gives it.
std::atomic<int> heap_fill{-1};

void fill_new_block(const volatile void* block, std::size_t size)
{
    const int byte = heap_fill.load(std::memory_order_relaxed);
    if (byte >= 0) std::memset(const_cast<void*>(block), byte, size);
}

void on_free(const volatile void*) {}

QImage decoded_on_a_heap_of(int byte, const QByteArray& bytes)
{
    heap_fill = byte;
    QImage image = decode_bitmap(bytes);
    heap_fill = -1;
    return image;
}

bool same_pixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.format() == b.format() && a.sizeInBytes() == b.sizeInBytes() &&
           std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    __sanitizer_install_malloc_and_free_hooks(fill_new_block, on_free);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QImage once = decoded_on_a_heap_of(0x55, bytes);
    const QImage again = decoded_on_a_heap_of(0xaa, bytes);
    require(once.isNull() == again.isNull(), "accepted or refused whatever the heap held");
    if (once.isNull()) return 0;
    require(once.format() == QImage::Format_RGB32, "shown opaque");
    require(once.width() <= 4096 && once.height() <= 4096, "no side above 4096");
    require(same_pixels(once, again), "the pixels shown do not depend on the heap");

    const QImage fast = decode_plain_bitmap(bytes);
    if (fast.isNull()) return 0;
    const QImage qts = decode_with_qt(bytes);
    require(!qts.isNull(), "what the fast path takes, Qt's reader takes");
    require(same_pixels(fast, qts), "the fast path shows what Qt's reader shows");
    require(fast.dotsPerMeterX() == qts.dotsPerMeterX() && fast.dotsPerMeterY() == qts.dotsPerMeterY(),
            "the fast path keeps the resolution as Qt's reader does");
    return 0;
}
