#ifndef ITERATIONSOUSESPACE_H
#define ITERATIONSOUSESPACE_H

// Eigenpairs of smallest magnitude of K phi = lambda KG phi (K symmetric positive
// definite, KG symmetric, possibly indefinite or singular) by subspace iteration: K is
// factorised once; each iteration solves K Xb = KG X for a block of q vectors and makes
// the Rayleigh-Ritz projection of both matrices on span(Xb), whose Ritz vectors are
// orthonormal in the K metric. Close or equal eigenvalues converge like separated ones,
// at the rate lambda_i / lambda_(q+1) per iteration.
//
// The modes come out sorted by increasing |lambda|, each normed by |phi^T KG phi| = 1 and
// signed so that its component of largest magnitude is positive. A Ritz value mu = 1 /
// lambda below 1e-10 |mu_1| (KG null along the mode) is no buckling mode: such modes
// are not found. Each iteration polls the recorded interrupts.

#include <vector>

#include "containers/Tableau.h"
#include "numerics/VeurPropre.h"

class Mat_abstraite;
class Vecteur;

class IterationSousEspace
{
 public:
  // How a calculation ended.
  enum Issue
  {
    terminee,                 // every wanted mode treated (converged, not converged or absent)
    raideur_singuliere,       // K singular or not positive definite: nothing computed
    resolution_non_convergee  // an iterative solve of K did not converge: nothing kept
  };

  // Solver arguments of the solves with K (iterative kinds only); relative change of an
  // eigenvalue between two iterations under which it has converged (its eigenvector is
  // then right to about the square root of it); iteration budget.
  struct Parametres
  {
    double tol_resolution;
    int maxit_resolution;
    int restart_resolution;
    double tol_valeur = 1e-12;
    int max_iterations = 500;
  };

  // The nb first modes (0 <= nb <= order of K, else stop). echelle is the size of the
  // stiffness terms (the largest |K_ii| of the assembled matrix before its boundary
  // conditions), the reference of the singularity test. The entries of K and KG are
  // unchanged; a K whose preparation keeps its entries (Preparation_garde_les_valeurs) is
  // left prepared for its solutions.
  Issue Calcul(const Mat_abstraite& K, const Mat_abstraite& KG, int nb, double echelle, const Parametres& para);

  // After Calcul: the converged modes, in order.
  const Tableau<VeurPropre>& Modes() const { return modes; }
  // Ranks (1 = smallest |lambda|) of the wanted modes found but not converged, and their
  // last estimates.
  const std::vector<int>& Rangs_non_converges() const { return rangs_non_converges; }
  const std::vector<double>& Valeurs_non_convergees() const { return valeurs_non_convergees; }
  // Modes found (converged or not) among the nb wanted.
  int Nb_trouves() const { return nb_trouves; }
  // Iterations made (K itself is prepared once, before them).
  int Nb_iterations() const { return nb_iterations; }
  // Code of the iterative solve that did not converge (resolution_non_convergee).
  int Code_resolution() const { return code_resolution; }

 private:
  Tableau<VeurPropre> modes;
  std::vector<int> rangs_non_converges;
  std::vector<double> valeurs_non_convergees;
  int nb_trouves = 0;
  int nb_iterations = 0;
  int code_resolution = 0;
};

#endif
