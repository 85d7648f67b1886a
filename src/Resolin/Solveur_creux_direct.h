#ifndef SOLVEUR_CREUX_DIRECT_H
#define SOLVEUR_CREUX_DIRECT_H

// Direct solution of a square sparse system given by compressed columns (0-based rows,
// strictly increasing in each column): a supernodal Cholesky factorisation with a
// fill-reducing ordering (CHOLMOD; only the upper triangle is read) or an LU
// factorisation with pivoting (UMFPACK; the whole matrix).
//
// The symbolic analysis (ordering, elimination tree, supernodes) depends on the pattern
// only: it is done once per pattern and kept while the pattern stays the same; only the
// numeric factorisation is redone when the values change, and not even that when the
// values are those already factorised. A solver given up by its matrix keeps its analysis
// for the next matrix of the same pattern (one is kept per process). A numeric
// factorisation takes again the large blocks that the previous factors held (the
// libraries' allocations go through the solver's own functions).
//
// The matrix's arrays are read in place: CHOLMOD is handed the upper triangle of each column
// only, UMFPACK the matrix's own 32-bit integers while the estimate of its factors' memory
// stays within what they index (else the pattern is copied into 64-bit integers).
//
// A Cholesky that meets a pivot that is not positive is replaced by the LU of the same
// matrix (both triangles are held), which accepts what the band's L D L^T accepts; that LU
// refuses a right-hand side that is not balanced along a pivot zero to rounding. A singular
// matrix (LU: a pivot exactly zero, or such a right-hand side) is reported and throws
// ErrResolve_system_lineaire; a failure of the library itself (memory) stops the run
// through Sortie(1).

#include <cstdint>
#include <memory>

class Solveur_creux_direct
{
 public:
  enum Methode
  {
    CHOLESKY_SUPERNODAL,  // symmetric, upper triangle (the LU when not positive definite)
    LU_PIVOTAGE           // general
  };

  // Counts of the process (every solver together).
  struct Bilan
  {
    long analyses = 0;        // symbolic analyses
    long factorisations = 0;  // numeric factorisations
    long resolutions = 0;     // right-hand sides solved
    long blocs_repris = 0;    // large blocks of a factorisation given again to the next one
  };

  Solveur_creux_direct();
  ~Solveur_creux_direct();
  Solveur_creux_direct(const Solveur_creux_direct&) = delete;
  Solveur_creux_direct& operator=(const Solveur_creux_direct&) = delete;

  // Factors of the n x n matrix (colptr: n + 1 starts, rowind and val: colptr[n]
  // entries) for the method; version: the owner's number of its pattern (a new number
  // makes the pattern be compared again).
  void Factorise(Methode methode, int n, const int* colptr, const int* rowind, const double* val,
                 unsigned long version);
  // True when factors of an n x n matrix are held.
  bool Factorise_pret(int n) const;
  // x (n values per right-hand side, nrhs of them one after the other) replaced by the
  // solution with the factors held; none held stops the run.
  void Resout(double* x, int nrhs) const;
  // Releases factors and analysis.
  void Libere();

  // The solver of a matrix that is given up: its analysis is kept for a later matrix of
  // the same pattern (the previous one kept is released).
  static void Garde(std::unique_ptr<Solveur_creux_direct> s);
  static const Bilan& Bilan_processus();
  // Estimated peak of an LU's memory, in Units of its 32-bit form (default 2^31 - 1, what
  // an int indexes), beyond which the next analyses make it in 64-bit integers (0: always);
  // the analysis kept by Garde is given up. Returns the previous limit.
  static double Limite_lu_32_bits(double unites);

 private:
  struct Etat;
  void Analyse(Methode methode, int n, const int* colptr, const int* rowind, const double* val);
  void Numerique(int n, const int* colptr, const int* rowind, const double* val);
  // UMFPACK's analysis and numeric factorisation (the whole matrix).
  void Analyse_lu(int n, const int* colptr, const int* rowind, const double* val);
  void Numerique_lu(int n, const int* colptr, const int* rowind, const double* val);
  // The pivots of the LU held that are zero to rounding against their column (kept in etat_).
  void Pivots_nuls_lu(int n, const int* colptr, const int* rowind, const double* val);
  // b (n values) that the singular LU held cannot balance along a zero pivot is reported and
  // throws ErrResolve_system_lineaire.
  void Verifie_compatibilite_lu(const double* b) const;
  // A pivot with |d| <= this fraction of the terms of its column is zero; at a zero pivot, a
  // forward sweep beyond this fraction of its largest component is not balanced.
  static constexpr double pivot_nul_relatif = 1e-11;
  static constexpr double second_membre_incompatible = 1e-10;
  void Libere_numerique();
  bool Reprend_garde(Methode methode, int n, std::uint64_t motif);

  std::unique_ptr<Etat> etat_;
};

#endif
