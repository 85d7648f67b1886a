#ifndef HEXALOIESSAI_H
#define HEXALOIESSAI_H

// One hexahedron of any kind on the distorted body of HexaEssai.h, with a law given (and the
// anisotropy frame "repere1" at its points), moved at t+dt by a stretch with shear and
// rotation, whose increments can be accepted.

#include <memory>
#include <vector>

#include "HexaEssai.h"
#include "blocks/Bloc.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"

namespace hexatest {

// One hexahedron of kind g on nodes of its own, with the law given.
struct ElementLoi
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::unique_ptr<HexaMemb> el;
  ParaAlgoControle pa;
  Tableau<Coordonnee> X0;

  // fonctions: where the frame's function f6 (six values: its first two directions) is
  // found; null: no frame.
  ElementLoi(const Genre& g, Loi_comp_abstraite& loi, LesFonctions_nD* fonctions = nullptr)
  {
    el = Hexa_sur_noeuds(g, Distordu, 1, loi, noeuds, X0);
    if (el == nullptr || fonctions == nullptr) return;
    BlocGen bloc(5, 0);
    const char* noms[5] = {"repere_anisotropie_", "repere1", "orthonorme_", "par_fonction_nD_", "f6"};
    for (int i = 0; i < 5; i++) bloc.Change_nom(i + 1, noms[i]);
    el->Mise_a_jour_repere_anisotropie(bloc, fonctions);
  }
  ~ElementLoi() { el.reset(); }

  // Positions at t+dt: s times the stretch with shear and rotation of the test, applied to
  // X0, then a few nodes moved on their own.
  void Deforme(double s)
  {
    const double F[3][3] = {{1.12, 0.08, -0.05}, {-0.06, 0.93, 0.11}, {0.04, -0.07, 1.05}};
    const int n = X0.Taille();
    for (int r = 1; r <= n; r++) {
      Coordonnee x(3);
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
          const double Fij = (i == j ? 1. : 0.) + s * (F[i][j] - (i == j ? 1. : 0.));
          x(i + 1) += Fij * X0(r)(j + 1);
        }
      if (r % 3 == 1) x(1 + r % 3) += s * 0.013 * r / n;
      noeuds[r - 1]->Change_coord2(x);
    }
  }
  // The increment is accepted: t takes the values of t+dt.
  void Accepte()
  {
    for (auto& n : noeuds) n->TdtversT();
    el->TdtversT();
  }
};

}  // namespace hexatest

#endif
