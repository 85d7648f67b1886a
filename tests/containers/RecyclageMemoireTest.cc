#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <list>
#include <vector>

#include "containers/RecyclageMemoire.h"

namespace {

using namespace RecyclageMemoire;

#ifdef KV_RECYCLAGE_ASAN
constexpr std::size_t ecart = 16;
#else
constexpr std::size_t ecart = 0;
#endif

std::uintptr_t Adresse(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// Blocks of a class whose free list is empty: carved one after the other, no header between.
TEST(RecyclageMemoire, NewBlocksFollowEachOtherInTheirSlab)
{
  const std::size_t n = 240, c = Classe(n);
  std::vector<void*> blocs;
  while (tetes[c] != nullptr) blocs.push_back(Prend(n));  // empties the free list
  const std::size_t pris = nb_pris_au_systeme[c];
  void* a = Prend(n);
  const std::size_t tranches = nb_tranches;
  void* b = Prend(n);
  EXPECT_EQ(nb_pris_au_systeme[c], pris + 2);
  if (nb_tranches == tranches) {
    EXPECT_EQ(Adresse(b), Adresse(a) + n + ecart);
  }
  EXPECT_EQ(Adresse(a) % 16, 0u);
  EXPECT_EQ(Adresse(b) % 16, 0u);
#ifdef KV_RECYCLAGE_ASAN
  EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(a) + n));
  EXPECT_FALSE(__asan_address_is_poisoned(static_cast<char*>(a) + n - 1));
#endif
  Rend(a, n);
  Rend(b, n);
  for (void* p : blocs) Rend(p, n);
}

// Many small blocks take few slabs from the system, and a block given back is taken again.
TEST(RecyclageMemoire, SlabsHoldManyBlocksAndGivenBackBlocksAreReused)
{
  const std::size_t n = 64, c = Classe(n);
  const std::size_t tranches = nb_tranches;
  std::vector<void*> blocs;
  for (int k = 0; k < 2000; ++k) blocs.push_back(Prend(n));
  const std::size_t par_tranche = (taille_tranche - 16) / (n + ecart);
  EXPECT_LE(nb_tranches - tranches, 2000 / par_tranche + 2);
  void* p = blocs.back();
  blocs.pop_back();
  Rend(p, n);
  const std::size_t pris = nb_pris_au_systeme[c];
  EXPECT_EQ(Prend(n), p);
  EXPECT_EQ(nb_pris_au_systeme[c], pris);
  blocs.push_back(p);
  for (void* q : blocs) Rend(q, n);
  // larger objects go to the global allocator
  const std::size_t t = nb_tranches;
  void* gros = Prend(300);
  EXPECT_EQ(nb_tranches, t);
  Rend(gros, 300);
}

// The last block of a full slab ends within the slab, its header of 16 bytes (the link to
// the slab before) counted, and leaves no room for one more block; the whole of it can be
// written. Sizes whose blocks do not fill a slab exactly show a header left out.
TEST(RecyclageMemoire, LastBlockOfAFullSlabEndsWithinIt)
{
  for (std::size_t n : {16u, 48u, 64u, 112u, 176u, 240u, 256u}) {
    SCOPED_TRACE(n);
    const std::size_t c = Classe(n), besoin = n + ecart;
    std::vector<void*> blocs;
    while (tetes[c] != nullptr) blocs.push_back(Prend(n));  // empties the free list
    // up to the first block of a new slab, which follows its header
    std::size_t t = nb_tranches;
    void* premier = nullptr;
    do {
      premier = Prend(n);
      blocs.push_back(premier);
    } while (nb_tranches == t);
    const std::uintptr_t debut = Adresse(premier) - 16;
    // then the whole slab, up to the block that takes the next one
    t = nb_tranches;
    void* dernier = premier;
    bool contigus = true;
    for (;;) {
      void* q = Prend(n);
      blocs.push_back(q);
      if (nb_tranches != t) break;
      contigus = contigus && Adresse(q) == Adresse(dernier) + besoin;
      dernier = q;
    }
    EXPECT_TRUE(contigus);
    const std::uintptr_t fin = Adresse(dernier) + besoin;
    EXPECT_LE(fin, debut + taille_tranche);
    EXPECT_LT(debut + taille_tranche - fin, besoin);
    EXPECT_EQ(Adresse(dernier) + besoin, Adresse(premier) + (taille_tranche - 16) / besoin * besoin);
    std::memset(dernier, 0x5a, n);
    for (void* q : blocs) Rend(q, n);
  }
}

// A standard list over the allocator: each node is one block of its class, carved from the
// slabs; splices between lists are allowed (equal allocators).
struct Gros { double v[25]; };

TEST(RecyclageMemoire, ListNodesComeFromTheSlabs)
{
  using Liste = std::list<Gros, Allocateur<Gros>>;
  const std::size_t c = Classe(sizeof(Gros) + 2 * sizeof(void*));  // the node: two links and the value
  std::vector<void*> blocs;
  while (tetes[c] != nullptr) blocs.push_back(Prend((c + 1) * pas));
  const std::size_t pris = nb_pris_au_systeme[c];
  Liste a, b;
  for (int k = 0; k < 100; ++k) a.emplace_back();
  EXPECT_EQ(nb_pris_au_systeme[c], pris + 100);
  b.splice(b.begin(), a, a.begin());
  EXPECT_EQ(a.size(), 99u);
  EXPECT_EQ(b.size(), 1u);
  a.clear();
  b.clear();
  for (int k = 0; k < 100; ++k) a.emplace_back();  // the nodes given back serve again
  EXPECT_EQ(nb_pris_au_systeme[c], pris + 100);
  EXPECT_TRUE(Allocateur<int>() == Allocateur<double>());
  for (void* p : blocs) Rend(p, (c + 1) * pas);
}

}  // namespace
