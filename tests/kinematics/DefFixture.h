#ifndef DEFFIXTURE_H
#define DEFFIXTURE_H

// An element of reference coordinates at 0 and t, moved at t+dt, with its metric, its
// strain object of a given measure, one saved record and the result tensors of one point.

#include <memory>
#include <vector>

#include "containers/Tableau.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "MetOutilsTest.h"
#include "reference_elements/ElemGeomC0.h"
#include "reference_elements/GeomTetraL.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHH.h"

namespace deftest {

using mettest::Coordonnees;
using mettest::Identite;

// Distortion of the reference element used where a general state is wanted.
inline Coordonnee Distordu(const Coordonnee& p)
{
  return Coordonnee(1.1 * p(1) + 0.2 * p(2) * p(3) + 0.1 * p(2), 0.9 * p(2) + 0.1 * p(1) * p(1),
                    1.2 * p(3) - 0.15 * p(1) * p(2) + 0.05 * p(1));
}

// A 3D problem for the tests that did not set one.
using mettest::Dimension3;

struct Fixture
{
  std::unique_ptr<ParaGlob> para;
  std::unique_ptr<ElemGeomC0> el;
  Tableau<Coordonnee> X0, Xt, Xtdt;  // Xtdt is copied into the nodes before each computation
  mettest::Noeuds noeuds;
  std::unique_ptr<Met_abstraite> met;
  std::unique_ptr<Deformation> def;
  std::unique_ptr<Deformation::SaveDefResul> save;
  std::unique_ptr<TenseurBB> eps, Deps, delta;
  Tableau<TenseurBB*> d_eps;
  Tableau<double> def_equi_t, def_equi;

  template <class F0, class F>
  Fixture(std::unique_ptr<ElemGeomC0> e, F0 initial, F mouvement,
          Enum_type_deformation type = DEFORMATION_LOGARITHMIQUE)
    : para(Dimension3()), el(std::move(e)), X0(Coordonnees(*el, initial)), Xt(X0), Xtdt(Coordonnees(*el, mouvement)),
      noeuds(X0, Xt, Xtdt),
      met(std::make_unique<Met_abstraite>(3, 3, mettest::Disposition(el->Nbne(), 3), mettest::ListeComplete(),
                                          el->Nbne())),
      def_equi_t(4, 0.), def_equi(4, 0.)
  {
    def = std::make_unique<Deformation>(*met, noeuds.tab, el->TaDphi(), el->TaPhi(), type);
    save.reset(def->New_et_Initialise());
    eps.reset(NevezTenseurBB(3));
    Deps.reset(NevezTenseurBB(3));
    delta.reset(NevezTenseurBB(3));
    d_eps.Change_taille(met->Nbddl_x());
    for (int i = 1; i <= d_eps.Taille(); i++) d_eps(i) = NevezTenseurBB(3);
  }
  ~Fixture()
  {
    for (int i = 1; i <= d_eps.Taille(); i++) delete d_eps(i);
  }
  // Copies the coordinates at t and t+dt into the nodes.
  void Place()
  {
    for (int r = 1; r <= Xtdt.Taille(); r++)
    {
      noeuds.tab(r)->Change_coord1(Xt(r));
      noeuds.tab(r)->Change_coord2(Xtdt(r));
    }
  }
  const Met_abstraite::Impli& Calcul(int p, bool premier)
  {
    Place();
    def->ChangeNumInteg(p);
    def->Mise_a_jour_data_specif(save.get());
    return def->Cal_implicit(def_equi_t, *eps, d_eps, def_equi, *Deps, *delta, premier);
  }
};

// A fixture on the one-point linear tetrahedron, at rest.
inline std::unique_ptr<Fixture> Objet()
{
  return std::make_unique<Fixture>(std::make_unique<GeomTetraL>(1), Identite, Identite);
}

// An element of the tests, by name: the 4-node tetrahedron or the 8-node hexahedron.
struct CasElement
{
  const char* nom;
  bool tetra;
};

// A table of owned tensors.
template <class T>
struct TabTenseurs
{
  Tableau<T*> t;
  TabTenseurs(int n, T* (*nevez)(int, double), int dim) : t(n)
  {
    for (int i = 1; i <= n; i++) t(i) = nevez(dim, 0.);
  }
  ~TabTenseurs()
  {
    for (int i = 1; i <= t.Taille(); i++) delete t(i);
  }
};

// A mixed tensor of dimension n from its components row by row (owned by the caller).
inline TenseurBH* Mixte(int n, const std::vector<double>& c)
{
  TenseurBH* A = NevezTenseurBH(n);
  for (int i = 1; i <= n; i++)
    for (int j = 1; j <= n; j++) A->Coor(i, j) = c[(i - 1) * n + (j - 1)];
  return A;
}

} // namespace deftest

#endif
