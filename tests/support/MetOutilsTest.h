#ifndef MET_OUTILS_TEST_H
#define MET_OUTILS_TEST_H

// Fixtures of the metric tests: element layouts, lists of quantities and nodes with
// coordinates at 0, t and t+dt (and velocities when asked).

#include <functional>
#include <memory>
#include <vector>

#include "containers/Tableau.h"
#include "containers/Tableau_liste.h"
#include "control/ParaAlgoControle.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

namespace mettest {

// A 3D problem for the tests that did not set one.
inline std::unique_ptr<ParaGlob> Dimension3()
{
  if (ParaGlob::param != nullptr) return nullptr;
  return std::make_unique<ParaGlob>(3);
}

// X1..Xdim at each node, then V1..Vdim when vitesse.
inline DdlElement Disposition(int nbne, int dim, bool vitesse = false)
{
  const int m = vitesse ? 2 * dim : dim;
  DdlElement d(nbne, m);
  for (int r = 1; r <= nbne; r++)
    for (int i = 1; i <= dim; i++)
    {
      d.Change_Enum(r, i, static_cast<Enum_ddl>(X1 + i - 1));
      if (vitesse) d.Change_Enum(r, dim + i, static_cast<Enum_ddl>(V1 + i - 1));
    }
  return d;
}

// Every one of the 44 quantities.
inline Tableau<Enum_variable_metrique> ListeComplete()
{
  Tableau<Enum_variable_metrique> t(id_gradVBB_tdt);
  for (int v = iM0; v <= id_gradVBB_tdt; v++) t(v) = static_cast<Enum_variable_metrique>(v);
  return t;
}

// Nodes owned by the fixture, with their table.
struct Noeuds
{
  std::vector<std::unique_ptr<Noeud>> n;
  Tableau<Noeud*> tab;

  // Coordinates c0, ct, ctdt of each node; with vitesse, V1..Vdim carried too (zero).
  Noeuds(const Tableau<Coordonnee>& c0, const Tableau<Coordonnee>& ct, const Tableau<Coordonnee>& ctdt,
         bool vitesse = false)
    : tab(c0.Taille())
  {
    const int dim = c0(1).Dimension();
    for (int r = 1; r <= c0.Taille(); r++)
    {
      Tableau<Ddl> ddl(vitesse ? 2 * dim : dim);
      for (int i = 1; i <= dim; i++) ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), c0(r)(i), LIBRE);
      if (vitesse)
        for (int i = 1; i <= dim; i++) ddl(dim + i) = Ddl(static_cast<Enum_ddl>(V1 + i - 1), 0., LIBRE);
      n.push_back(std::make_unique<Noeud>(r, c0(r), ct(r), ctdt(r), ddl, 1));
      tab(r) = n.back().get();
    }
  }
  // Moves coordinate i of node r at t+dt by h.
  void Bouge_tdt(int r, int i, double h)
  {
    Coordonnee c = *tab(r)->Coord2();
    c(i) += h;
    tab(r)->Change_coord2(c);
  }
  // Same at t.
  void Bouge_t(int r, int i, double h)
  {
    Coordonnee c = tab(r)->Coord1();
    c(i) += h;
    tab(r)->Change_coord1(c);
  }
};

// Current time and increment for the life of the object, back to 0 afterwards (the time
// variables are process-wide).
class Temps
{
 public:
  Temps(double t, double dt) { pa.Modif_temps(t, dt); }
  ~Temps() { pa.Modif_temps(0., 0.); }
  Temps(const Temps&) = delete;
  Temps& operator=(const Temps&) = delete;

 private:
  ParaAlgoControle pa;
};

// Node coordinates of a reference element, possibly moved by a map.
template <class F>
Tableau<Coordonnee> Coordonnees(const ElemGeomC0& el, F f)
{
  Tableau<Coordonnee> X(el.Nbne());
  for (int r = 1; r <= el.Nbne(); r++) X(r) = f(el.PtelemRef()(r));
  return X;
}

// Node coordinates of a reference element moved by f.
template <class E>
Tableau<Coordonnee> Positions(const E& el, const std::function<Coordonnee(const Coordonnee&)>& f)
{
  Tableau<Coordonnee> X(el.Nbne());
  for (int r = 1; r <= el.Nbne(); r++) X(r) = f(el.PtelemRef()(r));
  return X;
}

inline Coordonnee Identite(const Coordonnee& p) { return p; }

// A distorted position of a 3D element.
inline Coordonnee Distordu(const Coordonnee& p)
{
  return Coordonnee(1.1 * p(1) + 0.2 * p(2) * p(3) + 0.05, 0.9 * p(2) + 0.1 * p(1) * p(1),
                    1.2 * p(3) - 0.15 * p(1) * p(2));
}

}  // namespace mettest

#endif
