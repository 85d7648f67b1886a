#include "Resolin/Solveur_creux_direct.h"

#include <cholmod.h>
#include <omp.h>
#include <umfpack.h>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <vector>

#include "Resolin/ErrResolve_system_lineaire.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

namespace {

// Two independent 64-bit digests of an array: equal values give equal digests; a
// change is missed only if both lanes collide.
struct Empreinte
{
  std::uint64_t a = 0x9E3779B97F4A7C15ULL, b = 0xC2B2AE3D27D4EB4FULL;
  void Ajoute(std::uint64_t w)
  {
    a = (a ^ w) * 0x100000001B3ULL;
    a ^= a >> 29;
    b += w * 0xFF51AFD7ED558CCDULL;
    b = ((b << 31) | (b >> 33)) * 0xC4CEB9FE1A85EC53ULL;
  }
  bool operator==(const Empreinte& e) const { return a == e.a && b == e.b; }
};

Empreinte Empreinte_valeurs(const double* v, int nb)
{
  Empreinte e;
  e.Ajoute(static_cast<std::uint64_t>(nb));
  for (int k = 0; k < nb; ++k)
  {
    std::uint64_t w;
    std::memcpy(&w, v + k, sizeof w);
    e.Ajoute(w);
  }
  return e;
}

std::uint64_t Empreinte_motif(int n, const int* colptr, const int* rowind)
{
  Empreinte e;
  e.Ajoute(static_cast<std::uint64_t>(n));
  for (int c = 0; c <= n; ++c) e.Ajoute(static_cast<std::uint64_t>(colptr[c]));
  for (int k = 0; k < colptr[n]; ++k) e.Ajoute(static_cast<std::uint64_t>(rowind[k]));
  return e.a ^ (e.b * 0x9E3779B97F4A7C15ULL);
}

Solveur_creux_direct::Bilan bilan;

// Seconds since debut (told at niveau_commentaire 3).
double Secondes(std::chrono::steady_clock::time_point debut)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// Estimated peak (in Units of the 32-bit form) above which the LU is made in 64-bit integers.
double limite_lu_32_bits = INT_MAX;

// The large blocks that the libraries free while a numeric factorisation is made (the
// factors of the previous values among them) are kept and given again to the blocks it
// asks for, and the factors keep the block they grew in: the factors of one pattern take
// the same memory each time, and its pages are not mapped afresh (on a large LU
// factorisation, a tenth of its time). Outside a factorisation, and for small blocks, the
// calls are those of the C library.
namespace reserve {

constexpr std::size_t grand = std::size_t(1) << 20;  // smaller blocks stay in the C library's heap
std::mutex verrou;
int ouvertures = 0;        // factorisations being made
int peuplantes = 0;        // those of them whose new large blocks are mapped at once
std::vector<void*> blocs;  // freed while open, owned here until given again or released

#if defined(__GLIBC__)
std::size_t Taille(void* p) { return malloc_usable_size(p); }

// A block kept for t: the smallest that holds t if it is at most twice t, else the
// largest one smaller than t, grown to t; null when none suits or the reserve is closed.
void* Reprend(std::size_t t)
{
  void* p = nullptr;
  {
    const std::lock_guard<std::mutex> l(verrou);
    if (ouvertures == 0 || t < grand) return nullptr;
    std::size_t choisi = blocs.size(), a_grandir = blocs.size();
    for (std::size_t k = 0; k < blocs.size(); ++k)
    {
      const std::size_t tk = Taille(blocs[k]);
      if (tk >= t && tk / 2 <= t && (choisi == blocs.size() || tk < Taille(blocs[choisi]))) choisi = k;
      if (tk < t && (a_grandir == blocs.size() || tk > Taille(blocs[a_grandir]))) a_grandir = k;
    }
    if (choisi == blocs.size()) choisi = a_grandir;
    if (choisi == blocs.size()) return nullptr;
    p = blocs[choisi];
    blocs.erase(blocs.begin() + static_cast<std::ptrdiff_t>(choisi));
    ++bilan.blocs_repris;
  }
  if (Taille(p) >= t) return p;
  void* q = std::realloc(p, t);  // a mapped block grows without moving its pages
  if (q == nullptr) std::free(p);
  return q;
}

// A new large block of a factorisation that fills what it asks for (an LU of the symmetric
// strategy, whose first block is its estimate of the factors and grows from there): all
// its pages are mapped at once (one call for what would be one fault per page), some 5 %
// off a large LU factorisation made in fresh memory. Blocks given again are mapped already.
constexpr std::size_t a_peupler = std::size_t(256) << 20;
void* Peuple(void* p, std::size_t t)
{
#ifdef MADV_POPULATE_WRITE
  if (p != nullptr && t >= a_peupler)
  {
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t a = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
    const std::uintptr_t b = (reinterpret_cast<std::uintptr_t>(p) + t) & ~(page - 1);
    // a kernel without it, or short of memory: the pages are mapped when first touched
    if (b > a) (void)madvise(reinterpret_cast<void*>(a), b - a, MADV_POPULATE_WRITE);
  }
#endif
  return p;
}

bool Ouverte()
{
  const std::lock_guard<std::mutex> l(verrou);
  return ouvertures > 0;
}

bool Peuplante()
{
  const std::lock_guard<std::mutex> l(verrou);
  return peuplantes > 0;
}

void* Alloue(std::size_t t)
{
  void* p = Reprend(t);
  if (p != nullptr) return p;
  p = std::malloc(t);
  return Peuplante() ? Peuple(p, t) : p;
}

void* Alloue_zero(std::size_t nb, std::size_t t)
{
  if (t != 0 && nb >= grand / t && nb <= static_cast<std::size_t>(-1) / t)
    if (void* p = Reprend(nb * t))
    {
      std::memset(p, 0, nb * t);
      return p;
    }
  return std::calloc(nb, t);
}

void* Realloue(void* p, std::size_t t)
{
  // a block that shrinks keeps its pages for the next factorisation
  if (p != nullptr && t > 0 && t <= Taille(p) && Taille(p) >= grand && Ouverte()) return p;
  void* q = std::realloc(p, t);
  return Peuplante() ? Peuple(q, t) : q;
}

void Libere(void* p)
{
  if (p != nullptr && Taille(p) >= grand)
  {
    const std::lock_guard<std::mutex> l(verrou);
    if (ouvertures > 0)
    {
      blocs.push_back(p);
      return;
    }
  }
  std::free(p);
}

void Installe()
{
  static const bool fait = [] {
    SuiteSparse_config.malloc_func = Alloue;
    SuiteSparse_config.calloc_func = Alloue_zero;
    SuiteSparse_config.realloc_func = Realloue;
    SuiteSparse_config.free_func = Libere;
    return true;
  }();
  (void)fait;
}
#else
void Installe() {}
#endif

// Open while it lives; the blocks not given again are released when the last one ends.
// peupler: its new large blocks are mapped at once.
struct Ouverture
{
  explicit Ouverture(bool peupler) : peuple(peupler)
  {
    const std::lock_guard<std::mutex> l(verrou);
    ++ouvertures;
    if (peuple) ++peuplantes;
  }
  ~Ouverture()
  {
    std::vector<void*> restes;
    {
      const std::lock_guard<std::mutex> l(verrou);
      if (peuple) --peuplantes;
      if (--ouvertures == 0) restes.swap(blocs);
    }
    for (void* p : restes) std::free(p);
  }
  Ouverture(const Ouverture&) = delete;
  Ouverture& operator=(const Ouverture&) = delete;
  const bool peuple;
};

}  // namespace reserve

// after the reserve: released before it at the end of the process
std::unique_ptr<Solveur_creux_direct> garde;

const char* Nom(Solveur_creux_direct::Methode m)
{
  return m == Solveur_creux_direct::CHOLESKY_SUPERNODAL ? "CHOLESKY" : "GAUSS";
}

}  // namespace

struct Solveur_creux_direct::Etat
{
  Methode methode = CHOLESKY_SUPERNODAL;
  int n = -1;
  int nnz = -1;
  std::uint64_t motif = 0;   // digest of the analysed pattern
  unsigned long version = 0; // owner's number of that pattern
  bool analyse = false;
  bool numerique = false;    // factors of valeurs are held
  Empreinte valeurs;

  // CHOLMOD
  cholmod_common c;
  bool c_demarre = false;
  cholmod_factor* L = nullptr;
  mutable cholmod_dense* X = nullptr;
  mutable cholmod_dense* Y = nullptr;
  mutable cholmod_dense* E = nullptr;

  // the entries of each column on or above the diagonal (the first ones, rows increasing):
  // the header of the upper triangle, so that CHOLMOD's copies leave the lower one out
  std::vector<int> nz_sup;

  // UMFPACK: the matrix's own 32-bit integers, unless the factors may outgrow what they
  // index (2^31 Units); then the 64-bit form, with its copy of the pattern
  bool lu64 = false;
  bool lu_symetrique = false;  // the analysis chose the symmetric strategy
  // the factors held are an LU of the matrix of a Cholesky that met a pivot that is not
  // positive; the pivots of its U zero to rounding against their column (pivot order) and
  // the unknowns of those columns
  bool repli_lu = false;
  std::vector<int> pivots_nuls, colonnes_nuls;
  void* symbolique = nullptr;
  void* numerique_lu = nullptr;
  double controle[UMFPACK_CONTROL];
  mutable double info[UMFPACK_INFO];
  std::vector<SuiteSparse_long> p64, i64;
  mutable std::vector<int> Wi32;
  mutable std::vector<SuiteSparse_long> Wi64;
  mutable std::vector<double> W, B;

  Etat()
  {
    reserve::Installe();
    umfpack_dl_defaults(controle);
    controle[UMFPACK_IRSTEP] = 0;
    // nested dissection: the minimum-degree ordering fills far more on 3D meshes
    controle[UMFPACK_ORDERING] = UMFPACK_ORDERING_METIS;
    // the large fronts of 3D meshes: wider blocks give more of the work to the matrix
    // products, some 8 % off a large factorisation against the default 32
    controle[UMFPACK_BLOCK_SIZE] = 96;
  }
  ~Etat() { Libere(); }

  void Demarre()
  {
    if (c_demarre) return;
    // the library's parallel loops (copies and scatters around its BLAS calls, which run in
    // one thread) shorten a factorisation by a few per cent on four cores, and their idle
    // threads spin between loops: they run in this thread
    omp_set_max_active_levels(0);
    cholmod_start(&c);
    c.print = 0;
    c.error_handler = nullptr;
    c.supernodal = CHOLMOD_SUPERNODAL;
    c_demarre = true;
  }
  void Libere_numerique()
  {
    numerique = false;
    repli_lu = false;
    pivots_nuls.clear();
    colonnes_nuls.clear();
    if (numerique_lu != nullptr)
    {
      if (lu64)
        umfpack_dl_free_numeric(&numerique_lu);
      else
        umfpack_di_free_numeric(&numerique_lu);
    }
    numerique_lu = nullptr;
  }
  void Libere_symbolique()
  {
    if (symbolique != nullptr)
    {
      if (lu64)
        umfpack_dl_free_symbolic(&symbolique);
      else
        umfpack_di_free_symbolic(&symbolique);
    }
    symbolique = nullptr;
  }
  void Libere()
  {
    Libere_numerique();
    Libere_symbolique();
    lu64 = false;
    std::vector<SuiteSparse_long>().swap(p64);
    std::vector<SuiteSparse_long>().swap(i64);
    std::vector<int>().swap(nz_sup);
    if (c_demarre)
    {
      if (L != nullptr) cholmod_free_factor(&L, &c);
      if (X != nullptr) cholmod_free_dense(&X, &c);
      if (Y != nullptr) cholmod_free_dense(&Y, &c);
      if (E != nullptr) cholmod_free_dense(&E, &c);
      cholmod_finish(&c);
      c_demarre = false;
    }
    L = nullptr;
    analyse = false;
    n = nnz = -1;
  }
  // Header of the upper triangle as CHOLMOD reads it (nz_sup made for this pattern),
  // nothing copied.
  cholmod_sparse Entete(int ordre, const int* p, const int* i, const double* x) const
  {
    cholmod_sparse A;
    std::memset(&A, 0, sizeof A);
    A.nrow = A.ncol = static_cast<size_t>(ordre);
    A.nzmax = static_cast<size_t>(p[ordre]);
    A.p = const_cast<int*>(p);
    A.i = const_cast<int*>(i);
    A.nz = const_cast<int*>(nz_sup.data());
    A.x = const_cast<double*>(x);
    A.stype = 1;
    A.itype = CHOLMOD_INT;
    A.xtype = CHOLMOD_REAL;
    A.dtype = CHOLMOD_DOUBLE;
    A.sorted = 1;
    A.packed = 0;
    return A;
  }
  // UMFPACK's analysis in the form asked; its status.
  SuiteSparse_long Symbolique_lu(int ordre, const int* p, const int* i, const double* x, bool en64)
  {
    Libere_symbolique();
    lu64 = en64;
    if (!en64)
    {
      std::vector<SuiteSparse_long>().swap(p64);
      std::vector<SuiteSparse_long>().swap(i64);
      return umfpack_di_symbolic(ordre, ordre, p, i, x, &symbolique, controle, info);
    }
    p64.assign(p, p + ordre + 1);
    i64.assign(i, i + p[ordre]);
    return umfpack_dl_symbolic(ordre, ordre, p64.data(), i64.data(), x, &symbolique, controle, info);
  }
  void Compte_triangle_sup(int ordre, const int* p, const int* i)
  {
    nz_sup.resize(static_cast<size_t>(ordre));
    for (int c = 0; c < ordre; ++c)
      nz_sup[static_cast<size_t>(c)] = static_cast<int>(std::upper_bound(i + p[c], i + p[c + 1], c) - (i + p[c]));
  }
};

Solveur_creux_direct::Solveur_creux_direct() : etat_(new Etat) {}

Solveur_creux_direct::~Solveur_creux_direct() = default;

const Solveur_creux_direct::Bilan& Solveur_creux_direct::Bilan_processus() { return bilan; }

double Solveur_creux_direct::Limite_lu_32_bits(double unites)
{
  garde.reset();
  const double avant = limite_lu_32_bits;
  limite_lu_32_bits = unites;
  return avant;
}

void Solveur_creux_direct::Garde(std::unique_ptr<Solveur_creux_direct> s)
{
  if (s == nullptr || !s->etat_->analyse) return;
  s->Libere_numerique();
  garde = std::move(s);
}

bool Solveur_creux_direct::Reprend_garde(Methode methode, int n, std::uint64_t motif)
{
  if (garde == nullptr) return false;
  Etat& g = *garde->etat_;
  const bool meme = g.analyse && g.methode == methode && g.n == n && g.motif == motif;
  if (meme) std::swap(etat_, garde->etat_);
  garde.reset();  // the analysis of another pattern is given up before a new one
  return meme;
}

void Solveur_creux_direct::Libere() { etat_->Libere(); }

void Solveur_creux_direct::Libere_numerique()
{
  Etat& e = *etat_;
  e.Libere_numerique();
  // a supernodal Cholesky factor keeps its symbolic part only
  if (e.L != nullptr && e.L->xtype != CHOLMOD_PATTERN)
    cholmod_change_factor(CHOLMOD_PATTERN, false, e.L->is_super, false, false, e.L, &e.c);
}

bool Solveur_creux_direct::Factorise_pret(int n) const { return etat_->numerique && etat_->n == n; }

void Solveur_creux_direct::Factorise(Methode methode, int n, const int* colptr, const int* rowind, const double* val,
                                     unsigned long version)
{
  Etat& e = *etat_;
  const int nnz = colptr[n];
  if (!e.analyse || e.methode != methode || e.n != n || e.nnz != nnz || e.version != version)
  {
    const std::uint64_t motif = Empreinte_motif(n, colptr, rowind);
    if (!(e.analyse && e.methode == methode && e.n == n && e.nnz == nnz && e.motif == motif))
    {
      if (!Reprend_garde(methode, n, motif))
      {
        Libere();
        Analyse(methode, n, colptr, rowind, val);
      }
      etat_->motif = motif;
    }
    etat_->version = version;
  }
  Etat& f = *etat_;
  const Empreinte valeurs = Empreinte_valeurs(val, nnz);
  if (f.numerique && f.valeurs == valeurs) return;
  Numerique(n, colptr, rowind, val);
  f.valeurs = valeurs;
}

void Solveur_creux_direct::Analyse(Methode methode, int n, const int* colptr, const int* rowind, const double* val)
{
  Etat& e = *etat_;
  const auto debut = std::chrono::steady_clock::now();
  e.methode = methode;
  e.n = n;
  e.nnz = colptr[n];
  if (methode == CHOLESKY_SUPERNODAL)
  {
    e.Demarre();
    e.Compte_triangle_sup(n, colptr, rowind);
    cholmod_sparse A = e.Entete(n, colptr, rowind, val);
    e.L = cholmod_analyze(&A, &e.c);
    if (e.L == nullptr || e.c.status < CHOLMOD_OK)
    {
      std::cout << "\n *** erreur: l'analyse symbolique de la matrice creuse (" << n << " inconnues, " << e.nnz
                << " termes) n'a pu etre faite (CHOLMOD, statut " << e.c.status
                << (e.c.status == CHOLMOD_OUT_OF_MEMORY ? " : memoire insuffisante" : "") << ")"
                << "\n Solveur_creux_direct::Analyse(..." << std::endl;
      Sortie(1);
    }
  }
  else
    Analyse_lu(n, colptr, rowind, val);
  e.analyse = true;
  ++bilan.analyses;
  if (ParaGlob::NiveauImpression() >= 3)
  {
    std::cout << "\n analyse symbolique de la matrice creuse (" << Nom(methode) << ") : " << n << " inconnues, "
              << e.nnz << " termes";
    if (methode == CHOLESKY_SUPERNODAL)
      std::cout << ", facteur " << (e.L->is_super ? "supernodal " : "") << static_cast<double>(e.c.lnz)
                << " termes, " << e.c.fl << " flop, renumerotation "
                << (e.L->ordering == CHOLMOD_METIS ? "METIS" : e.L->ordering == CHOLMOD_AMD ? "AMD" : "autre");
    std::cout << ", " << Secondes(debut) << " s" << std::endl;
  }
}

void Solveur_creux_direct::Analyse_lu(int n, const int* colptr, const int* rowind, const double* val)
{
  Etat& e = *etat_;
  SuiteSparse_long statut = e.Symbolique_lu(n, colptr, rowind, val, limite_lu_32_bits <= 0.);
  // the 32-bit form indexes its memory in int: beyond, or when its estimate may outgrow it, 64 bits
  if (!e.lu64 && (statut == UMFPACK_ERROR_out_of_memory ||
                  (statut == UMFPACK_OK && !(e.info[UMFPACK_VARIABLE_PEAK_ESTIMATE] <= limite_lu_32_bits))))
    statut = e.Symbolique_lu(n, colptr, rowind, val, true);
  e.lu_symetrique = e.info[UMFPACK_STRATEGY_USED] == UMFPACK_STRATEGY_SYMMETRIC;
  if (statut != UMFPACK_OK)
  {
    std::cout << "\n *** erreur: l'analyse symbolique de la matrice creuse (" << n << " inconnues, " << e.nnz
              << " termes) n'a pu etre faite (UMFPACK, statut " << statut
              << (statut == UMFPACK_ERROR_out_of_memory ? " : memoire insuffisante" : "") << ")"
              << "\n Solveur_creux_direct::Analyse(..." << std::endl;
    Sortie(1);
  }
}

void Solveur_creux_direct::Numerique(int n, const int* colptr, const int* rowind, const double* val)
{
  Etat& e = *etat_;
  const auto debut = std::chrono::steady_clock::now();
  const reserve::Ouverture ouverture(e.methode == LU_PIVOTAGE && e.lu_symetrique);
  e.Libere_numerique();
  ++bilan.factorisations;
  if (e.methode == CHOLESKY_SUPERNODAL)
  {
    cholmod_sparse A = e.Entete(n, colptr, rowind, val);
    cholmod_factorize(&A, e.L, &e.c);
    if (e.c.status == CHOLMOD_NOT_POSDEF)
    {
      // the order is that of the renumbered unknowns: the unknown of the failed pivot is named
      const size_t k = e.L->minor;
      const int* perm = static_cast<const int*>(e.L->Perm);
      if (ParaGlob::NiveauImpression() >= 3)
        std::cout << "\n factorisation de Cholesky creuse : le mineur principal d'ordre (" << k + 1
                  << ") de la matrice renumerotee est non defini positif (pivot de l'inconnue "
                  << (perm != nullptr && k < static_cast<size_t>(n) ? perm[k] + 1 : static_cast<int>(k) + 1)
                  << "), la matrice est factorisee par LU (comme la bande, qui accepte les pivots negatifs)"
                  << std::endl;
      // the band's L D L^T goes on where the Cholesky stops: the LU of the whole matrix
      // (both triangles are held) takes its place, with its own analysis kept for the pattern
      if (e.symbolique == nullptr) Analyse_lu(n, colptr, rowind, val);
      Numerique_lu(n, colptr, rowind, val);
      Pivots_nuls_lu(n, colptr, rowind, val);
      e.repli_lu = true;
      e.numerique = true;
      return;
    }
    if (e.c.status < CHOLMOD_OK)
    {
      std::cout << "\n *** erreur: la factorisation de la matrice creuse (" << n
                << " inconnues) n'a pu etre faite (CHOLMOD, statut " << e.c.status
                << (e.c.status == CHOLMOD_OUT_OF_MEMORY ? " : memoire insuffisante" : "") << ")"
                << "\n Solveur_creux_direct::Numerique(..." << std::endl;
      Sortie(1);
    }
    if (ParaGlob::NiveauImpression() >= 3)
      std::cout << "\n factorisation de Cholesky creuse : facteur " << static_cast<double>(e.c.lnz) << " termes, "
                << Secondes(debut) << " s" << std::endl;
  }
  else
    Numerique_lu(n, colptr, rowind, val);
  e.numerique = true;
}

void Solveur_creux_direct::Numerique_lu(int n, const int* colptr, const int* rowind, const double* val)
{
  Etat& e = *etat_;
  const auto debut = std::chrono::steady_clock::now();
  const auto numerique = [&] {
    return e.lu64 ? umfpack_dl_numeric(e.p64.data(), e.i64.data(), val, e.symbolique, &e.numerique_lu, e.controle,
                                       e.info)
                  : umfpack_di_numeric(colptr, rowind, val, e.symbolique, &e.numerique_lu, e.controle, e.info);
  };
  SuiteSparse_long statut = numerique();
  if (statut == UMFPACK_ERROR_out_of_memory && !e.lu64)
  {
    // factors that the 32-bit form cannot index (off-diagonal pivots beyond the estimate)
    e.Libere_numerique();
    statut = e.Symbolique_lu(n, colptr, rowind, val, true);
    if (statut == UMFPACK_OK) statut = numerique();
  }
  if (statut == UMFPACK_WARNING_singular_matrix)
  {
    std::cout << "\n pb resolution " << Nom(e.methode)
              << " (stockage creux), la matrice est singuliere (un pivot est exactement nul) "
              << " donc la solution ne peut-etre calculee "
              << " \n Solveur_creux_direct::Numerique(..." << std::endl;
    e.Libere_numerique();
    throw ErrResolve_system_lineaire(1);
  }
  if (statut == UMFPACK_OK && ParaGlob::NiveauImpression() >= 3)
  {
    const double* info = e.info;
    const double ordre = info[UMFPACK_ORDERING_USED];
    std::cout << "\n factorisation LU creuse (entiers " << (e.lu64 ? 64 : 32) << " bits) : strategie "
              << (info[UMFPACK_STRATEGY_USED] == UMFPACK_STRATEGY_SYMMETRIC ? "symetrique" : "non symetrique")
              << ", renumerotation "
              << (ordre == UMFPACK_ORDERING_METIS ? "METIS" : ordre == UMFPACK_ORDERING_AMD ? "AMD" : "autre")
              << ", L " << info[UMFPACK_LNZ] << " termes, U " << info[UMFPACK_UNZ] << " termes, "
              << info[UMFPACK_FLOPS] << " flop";
    // counted by the symmetric strategy only
    if (info[UMFPACK_NOFF_DIAG] >= 0) std::cout << ", " << info[UMFPACK_NOFF_DIAG] << " pivot(s) hors diagonale";
    std::cout << ", facteurs " << info[UMFPACK_NUMERIC_SIZE] * info[UMFPACK_SIZE_OF_UNIT] / 1048576. << " Mo, "
              << Secondes(debut) << " s" << std::endl;
  }
  if (statut != UMFPACK_OK)
  {
    std::cout << "\n *** erreur: la factorisation de la matrice creuse (" << n
              << " inconnues) n'a pu etre faite (UMFPACK, statut " << statut
              << (statut == UMFPACK_ERROR_out_of_memory ? " : memoire insuffisante" : "") << ")"
              << "\n Solveur_creux_direct::Numerique(..." << std::endl;
    Sortie(1);
  }
}

void Solveur_creux_direct::Pivots_nuls_lu(int n, const int* colptr, const int* rowind, const double* val)
{
  Etat& e = *etat_;
  e.pivots_nuls.clear();
  e.colonnes_nuls.clear();
  std::vector<double> d(static_cast<size_t>(n)), r(static_cast<size_t>(n));
  std::vector<int> q(static_cast<size_t>(n));
  bool inverse = false;
  SuiteSparse_long statut = UMFPACK_OK;
  if (e.lu64)
  {
    std::vector<SuiteSparse_long> q64(static_cast<size_t>(n));
    SuiteSparse_long inv = 0;
    statut = umfpack_dl_get_numeric(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, q64.data(),
                                    d.data(), &inv, r.data(), e.numerique_lu);
    std::copy(q64.begin(), q64.end(), q.begin());
    inverse = inv != 0;
  }
  else
  {
    int inv = 0;
    statut = umfpack_di_get_numeric(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, q.data(), d.data(),
                                    &inv, r.data(), e.numerique_lu);
    inverse = inv != 0;
  }
  if (statut != UMFPACK_OK)
  {
    std::cout << "\n *** erreur: les pivots des facteurs LU creux n'ont pu etre lus (UMFPACK, statut " << statut
              << (statut == UMFPACK_ERROR_out_of_memory ? " : memoire insuffisante" : "") << ")"
              << "\n Solveur_creux_direct::Pivots_nuls_lu(..." << std::endl;
    Sortie(1);
  }
  // U(k,k) against the largest term of its column of the scaled matrix
  for (int k = 0; k < n; ++k)
  {
    const int c = q[static_cast<size_t>(k)];
    double m = 0.;
    for (int p = colptr[c]; p < colptr[c + 1]; ++p)
    {
      const double ri = r[static_cast<size_t>(rowind[p])];
      m = std::max(m, std::fabs(inverse ? val[p] * ri : val[p] / ri));
    }
    if (std::fabs(d[static_cast<size_t>(k)]) <= pivot_nul_relatif * m)
    {
      e.pivots_nuls.push_back(k);
      e.colonnes_nuls.push_back(c);
    }
  }
}

void Solveur_creux_direct::Verifie_compatibilite_lu(const double* b) const
{
  Etat& e = *etat_;
  const int n = e.n;
  // P R A Q = L U: w = U Q^T x solves P^T L w = R b; at a zero pivot k, w_k is the product of
  // b with a null direction of the matrix
  std::vector<double> rb(static_cast<size_t>(n)), w(static_cast<size_t>(n));
  if (e.lu64)
  {
    umfpack_dl_scale(rb.data(), b, e.numerique_lu);
    umfpack_dl_wsolve(UMFPACK_Pt_L, nullptr, nullptr, nullptr, w.data(), rb.data(), e.numerique_lu, e.controle,
                      e.info, e.Wi64.data(), e.W.data());
  }
  else
  {
    umfpack_di_scale(rb.data(), b, e.numerique_lu);
    umfpack_di_wsolve(UMFPACK_Pt_L, nullptr, nullptr, nullptr, w.data(), rb.data(), e.numerique_lu, e.controle,
                      e.info, e.Wi32.data(), e.W.data());
  }
  double wmax = 0.;
  for (const double v : w) wmax = std::max(wmax, std::fabs(v));
  for (std::size_t p = 0; p < e.pivots_nuls.size(); ++p)
  {
    const int k = e.pivots_nuls[p];
    if (!(std::fabs(w[static_cast<size_t>(k)]) > second_membre_incompatible * wmax)) continue;
    std::cout << "\n pb resolution " << Nom(e.methode) << " (stockage creux), la matrice est singuliere : le pivot "
              << "de l'inconnue " << e.colonnes_nuls[p] + 1 << " est nul aux arrondis pres devant les termes de sa "
              << "colonne et le second membre n'y est pas equilibre, donc la solution ne peut-etre calculee ; "
              << "verifiez les conditions limites : un mouvement de corps rigide ou un mecanisme n'est peut-etre pas "
              << "bloque \n Solveur_creux_direct::Resout(..." << std::endl;
    throw ErrResolve_system_lineaire(1);
  }
}

void Solveur_creux_direct::Resout(double* x, int nrhs) const
{
  Etat& e = *etat_;
  if (!e.numerique)
  {
    std::cout << "\n *** erreur: resolution demandee sans factorisation de la matrice creuse"
              << "\n Solveur_creux_direct::Resout(..." << std::endl;
    Sortie(1);
  }
  const int n = e.n;
  if (n == 0 || nrhs <= 0) return;
  bilan.resolutions += nrhs;
  if (e.methode == CHOLESKY_SUPERNODAL && !e.repli_lu)
  {
    cholmod_dense B;
    std::memset(&B, 0, sizeof B);
    B.nrow = static_cast<size_t>(n);
    B.ncol = static_cast<size_t>(nrhs);
    B.nzmax = B.nrow * B.ncol;
    B.d = B.nrow;
    B.x = x;
    B.xtype = CHOLMOD_REAL;
    B.dtype = CHOLMOD_DOUBLE;
    cholmod_common& c = const_cast<cholmod_common&>(e.c);
    if (!cholmod_solve2(CHOLMOD_A, e.L, &B, nullptr, &e.X, nullptr, &e.Y, &e.E, &c) || e.X == nullptr)
    {
      std::cout << "\n *** erreur: la resolution par le facteur de Cholesky creux a echoue (CHOLMOD, statut "
                << c.status << ")\n Solveur_creux_direct::Resout(..." << std::endl;
      Sortie(1);
    }
    std::memcpy(x, e.X->x, sizeof(double) * B.nzmax);
    return;
  }
  // no iterative refinement: the matrix is not read
  if (e.lu64)
    e.Wi64.resize(static_cast<size_t>(n));
  else
    e.Wi32.resize(static_cast<size_t>(n));
  e.W.resize(static_cast<size_t>(e.controle[UMFPACK_IRSTEP] > 0 ? 5 : 1) * n);  // refinement's own part
  e.B.resize(static_cast<size_t>(n));
  for (int r = 0; r < nrhs; ++r)
  {
    double* xr = x + static_cast<size_t>(r) * n;
    if (e.repli_lu && !e.pivots_nuls.empty()) Verifie_compatibilite_lu(xr);
    std::memcpy(e.B.data(), xr, sizeof(double) * n);
    const SuiteSparse_long statut =
        e.lu64 ? umfpack_dl_wsolve(UMFPACK_A, nullptr, nullptr, nullptr, xr, e.B.data(), e.numerique_lu, e.controle,
                                   e.info, e.Wi64.data(), e.W.data())
               : umfpack_di_wsolve(UMFPACK_A, nullptr, nullptr, nullptr, xr, e.B.data(), e.numerique_lu, e.controle,
                                   e.info, e.Wi32.data(), e.W.data());
    if (statut != UMFPACK_OK)
    {
      std::cout << "\n *** erreur: la resolution par les facteurs LU creux a echoue (UMFPACK, statut " << statut
                << ")\n Solveur_creux_direct::Resout(..." << std::endl;
      Sortie(1);
    }
  }
}
