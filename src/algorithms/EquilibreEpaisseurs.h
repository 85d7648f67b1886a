// EquilibreEpaisseurs: the nodal thicknesses (EPAIS unknowns of the shells that carry
// them) in a calculation that keeps them out of its unknowns. Without inertia they follow
// the positions at once: before the internal forces are taken, the thickness equations of
// the elements are solved, the positions held, by Newton's method on the thicknesses alone.

#ifndef EQUILIBREEPAISSEURS_H
#define EQUILIBREEPAISSEURS_H

#include <memory>
#include <vector>

#include "Resolin/MatBand.h"
#include "Resolin/Nb_assemb.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

class Assemblage;
class Element;
class LesMaillages;
class ParaAlgoControle;

class EquilibreEpaisseurs
{
 public:
  EquilibreEpaisseurs();
  ~EquilibreEpaisseurs();
  EquilibreEpaisseurs(const EquilibreEpaisseurs&) = delete;
  EquilibreEpaisseurs& operator=(const EquilibreEpaisseurs&) = delete;

  // Sets the thicknesses at t+dt in equilibrium with the positions at t+dt. The statuses
  // of the nodes' unknowns are those of the call on return. False, with a message, when an
  // element fails or Newton's method does not reach its bound; true at once without
  // nodal thickness.
  bool Equilibre(LesMaillages& lesMail, const ParaAlgoControle& pa);

  // Iterations of the last call (0 without nodal thickness).
  int Iterations() const { return iterations; }

  // Bound on the largest thickness correction relative to the largest thickness: some
  // fifty roundings of the thickness. The thickness strain, the quantity the stresses see,
  // is often no more than 1e-6: a looser bound would leave it a few digits only. The
  // residual's own rounding, that of stresses near zero in the thickness, stays orders below.
  static constexpr double precision = 1.e-14;
  static constexpr int iterations_maxi = 20;
  // Iterations on a kept tangent before a new one is built.
  static constexpr int iterations_avant_tangente = 3;

 private:
  // Built at the first call: the elements whose nodes carry a thickness and the case.
  void Prepare(LesMaillages& lesMail);
  // Only the thickness unknowns in service (the statuses of the call kept in services).
  void Seulement_epaisseurs(LesMaillages& lesMail);
  void Restaure_services(LesMaillages& lesMail);

  bool prepare = false;
  std::vector<Element*> elements;  // the elements with a nodal thickness
  std::unique_ptr<Assemblage> assemblage;
  Nb_assemb cas;
  std::unique_ptr<MatBand> raideur;
  Vecteur residu;
  std::vector<char> services;  // status of each unknown of each node at the call
  std::vector<int> positions;  // place of each thickness in the case, for the factors
  bool factorisee = false;     // raideur holds the factors of a tangent of these places
  int iterations = 0;
};

#endif
