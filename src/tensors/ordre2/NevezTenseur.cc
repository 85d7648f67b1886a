/*
 * Turns a run-time dimension code into a concrete tensor class, for new tensors, copies and tensor
 * products, and holds the shared identity and zero tensors. Each switch ends in a [[noreturn]]
 * report, so a code without a class never yields a null pointer. Tensors made by the NevezTenseur
 * functions belong to the caller, whereas products come from the static Prod_tensoriel of the
 * chosen class and are temporaries. The constants are built on demand by their accessors, and the
 * table behind Id_dim_HB stores the addresses of the three mixed identities.
 */
#include "tensors/ordre2/NevezTenseur.h"

#include <iostream>

#include "containers/Tableau.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"

namespace {
// The attribute lets each switch end on its default without a return value. It holds only as long
// as Sortie does not come back: returning from a [[noreturn]] function is undefined behaviour.
[[noreturn]] void ErreurAllocation(const char* variance)
{
  std::cout << " erreur d'allocation de nouveau tenseur" << variance << " \n";
  Sortie(1);
}
}  // namespace

// The sign of the code picks the storage: 3 gives Tenseur3HH, -3 gives Tenseur_ns3HH; in dimension
// 1 both signs give the same class. val fills every stored component, so (3, 1.) also puts 1 off
// the diagonal and is not the identity.
TenseurHH* NevezTenseurHH(int code, double val)
{
  switch (code) {
    case 1: case -1: return new Tenseur1HH(val);
    case 2: return new Tenseur2HH(val);
    case 3: return new Tenseur3HH(val);
    case -2: return new Tenseur_ns2HH(val);
    case -3: return new Tenseur_ns3HH(val);
    default: ErreurAllocation("HH");
  }
}

TenseurBB* NevezTenseurBB(int code, double val)
{
  switch (code) {
    case 1: case -1: return new Tenseur1BB(val);
    case 2: return new Tenseur2BB(val);
    case 3: return new Tenseur3BB(val);
    case -2: return new Tenseur_ns2BB(val);
    case -3: return new Tenseur_ns3BB(val);
    default: ErreurAllocation("BB");
  }
}

// The mixed variances have one class per dimension, so a negative code, accepted for HH and BB,
// ends in the error here.
TenseurBH* NevezTenseurBH(int code, double val)
{
  switch (code) {
    case 1: return new Tenseur1BH(val);
    case 2: return new Tenseur2BH(val);
    case 3: return new Tenseur3BH(val);
    default: ErreurAllocation("BH");
  }
}

TenseurHB* NevezTenseurHB(int code, double val)
{
  switch (code) {
    case 1: return new Tenseur1HB(val);
    case 2: return new Tenseur2HB(val);
    case 3: return new Tenseur3HB(val);
    default: ErreurAllocation("HB");
  }
}

// The static_cast is unchecked: it relies on Dimension() returning the code of the object's real
// class. A new class that reused an existing code would be read here as the wrong type.
TenseurHH* NevezTenseurHH(const TenseurHH& a)
{
  switch (a.Dimension()) {
    case 1: case -1: return new Tenseur1HH(static_cast<const Tenseur1HH&>(a));
    case 2: return new Tenseur2HH(static_cast<const Tenseur2HH&>(a));
    case 3: return new Tenseur3HH(static_cast<const Tenseur3HH&>(a));
    case -2: return new Tenseur_ns2HH(static_cast<const Tenseur_ns2HH&>(a));
    case -3: return new Tenseur_ns3HH(static_cast<const Tenseur_ns3HH&>(a));
    default: ErreurAllocation("HH");
  }
}

TenseurBB* NevezTenseurBB(const TenseurBB& a)
{
  switch (a.Dimension()) {
    case 1: case -1: return new Tenseur1BB(static_cast<const Tenseur1BB&>(a));
    case 2: return new Tenseur2BB(static_cast<const Tenseur2BB&>(a));
    case 3: return new Tenseur3BB(static_cast<const Tenseur3BB&>(a));
    case -2: return new Tenseur_ns2BB(static_cast<const Tenseur_ns2BB&>(a));
    case -3: return new Tenseur_ns3BB(static_cast<const Tenseur_ns3BB&>(a));
    default: ErreurAllocation("BB");
  }
}

TenseurBH* NevezTenseurBH(const TenseurBH& a)
{
  switch (a.Dimension()) {
    case 1: return new Tenseur1BH(static_cast<const Tenseur1BH&>(a));
    case 2: return new Tenseur2BH(static_cast<const Tenseur2BH&>(a));
    case 3: return new Tenseur3BH(static_cast<const Tenseur3BH&>(a));
    default: ErreurAllocation("BH");
  }
}

TenseurHB* NevezTenseurHB(const TenseurHB& a)
{
  switch (a.Dimension()) {
    case 1: return new Tenseur1HB(static_cast<const Tenseur1HB&>(a));
    case 2: return new Tenseur2HB(static_cast<const Tenseur2HB&>(a));
    case 3: return new Tenseur3HB(static_cast<const Tenseur3HB&>(a));
    default: ErreurAllocation("HB");
  }
}

namespace {
[[noreturn]] void ErreurProduit(const char* variance)
{
  std::cout << " erreur de definition du Produit_tensoriel" << variance << " \n";
  Sortie(1);
}
}  // namespace

// Only a's dimension selects the class; b is passed on untested here and must have the same
// dimension. The reference is valid until the chain of the result's variance is released.
TenseurHH& Produit_tensorielHH(const CoordonneeH& a, const CoordonneeH& b)
{
  switch (a.Dimension()) {
    case 1: return Tenseur1HH::Prod_tensoriel(a, b);
    case 2: return Tenseur2HH::Prod_tensoriel(a, b);
    case 3: return Tenseur3HH::Prod_tensoriel(a, b);
    default: ErreurProduit("HH");
  }
}

TenseurBB& Produit_tensorielBB(const CoordonneeB& a, const CoordonneeB& b)
{
  switch (a.Dimension()) {
    case 1: return Tenseur1BB::Prod_tensoriel(a, b);
    case 2: return Tenseur2BB::Prod_tensoriel(a, b);
    case 3: return Tenseur3BB::Prod_tensoriel(a, b);
    default: ErreurProduit("BB");
  }
}

TenseurHB& Produit_tensorielHB(const CoordonneeH& a, const CoordonneeB& b)
{
  switch (a.Dimension()) {
    case 1: return Tenseur1HB::Prod_tensoriel(a, b);
    case 2: return Tenseur2HB::Prod_tensoriel(a, b);
    case 3: return Tenseur3HB::Prod_tensoriel(a, b);
    default: ErreurProduit("HB");
  }
}

TenseurBH& Produit_tensorielBH(const CoordonneeB& a, const CoordonneeH& b)
{
  switch (a.Dimension()) {
    case 1: return Tenseur1BH::Prod_tensoriel(a, b);
    case 2: return Tenseur2BH::Prod_tensoriel(a, b);
    case 3: return Tenseur3BH::Prod_tensoriel(a, b);
    default: ErreurProduit("BH");
  }
}

// Each constant is allocated on first use and never deleted, so that it outlives every
// user, static ones included; the pools it takes its block from are built before it.
#define KV_CONSTANTE(Classe, nom, ...)                    \
  const Classe& nom()                                     \
  {                                                       \
    static const Classe* c = new Classe(__VA_ARGS__);     \
    return *c;                                            \
  }

// The argument order depends on the class. The symmetric classes and the 2D mixed ones take the
// diagonal first, as in (1., 1., 0.), while the 3D mixed ones put the ones at places 1, 5 and 9. A
// single argument fills every component, hence 0. for the zeros.
KV_CONSTANTE(Tenseur1HH, IdHH1, 1.)
KV_CONSTANTE(Tenseur1BB, IdBB1, 1.)
KV_CONSTANTE(Tenseur1BH, IdBH1, 1.)
KV_CONSTANTE(Tenseur1HB, IdHB1, 1.)
KV_CONSTANTE(Tenseur1HH, ZeroHH1, 0.)
KV_CONSTANTE(Tenseur1BB, ZeroBB1, 0.)
KV_CONSTANTE(Tenseur1BH, ZeroBH1, 0.)
KV_CONSTANTE(Tenseur1HB, ZeroHB1, 0.)
KV_CONSTANTE(Tenseur2HH, IdHH2, 1., 1., 0.)
KV_CONSTANTE(Tenseur2BB, IdBB2, 1., 1., 0.)
KV_CONSTANTE(Tenseur2BH, IdBH2, 1., 1., 0., 0.)
KV_CONSTANTE(Tenseur2HB, IdHB2, 1., 1., 0., 0.)
KV_CONSTANTE(Tenseur2HH, ZeroHH2, 0.)
KV_CONSTANTE(Tenseur2BB, ZeroBB2, 0.)
KV_CONSTANTE(Tenseur2BH, ZeroBH2, 0.)
KV_CONSTANTE(Tenseur2HB, ZeroHB2, 0.)
KV_CONSTANTE(Tenseur3HH, IdHH3, 1., 1., 1., 0., 0., 0.)
KV_CONSTANTE(Tenseur3BB, IdBB3, 1., 1., 1., 0., 0., 0.)
KV_CONSTANTE(Tenseur3BH, IdBH3, 1., 0., 0., 0., 1., 0., 0., 0., 1.)
KV_CONSTANTE(Tenseur3HB, IdHB3, 1., 0., 0., 0., 1., 0., 0., 0., 1.)
KV_CONSTANTE(Tenseur3HH, ZeroHH3, 0.)
KV_CONSTANTE(Tenseur3BB, ZeroBB3, 0.)
KV_CONSTANTE(Tenseur3BH, ZeroBH3, 0.)
KV_CONSTANTE(Tenseur3HB, ZeroHB3, 0.)

#undef KV_CONSTANTE

namespace {
// The table behind Id_dim_HB, pointing at the three mixed identities from the start.
Tableau<const TenseurHB*>& TableIdHB()
{
  // The table is never deleted, like the constants, so that static destructors may still use
  // Id_dim_HB. The lambda runs once, on the first call.
  static Tableau<const TenseurHB*>* tab = [] {
    Tableau<const TenseurHB*>* t = new Tableau<const TenseurHB*>(3);
    (*t)(1) = &IdHB1();
    (*t)(2) = &IdHB2();
    (*t)(3) = &IdHB3();
    return t;
  }();
  return *tab;
}
}  // namespace

// Id_dim_HB(2) returns the address of IdHB2(), shared by all callers and not theirs to delete.
const TenseurHB* Id_dim_HB(int n) { return TableIdHB()(n); }

void ConstantesTenseur(int dim)
{
  if (dim < 1 || dim > 3) {
    std::cout << " \n cas actuellement non traite \n" << " sp : ConstantesTenseur(int dim) \n";
    Sortie(1);
  }
  // All three entries are set whatever dim is, to the addresses the table already holds, so
  // repeated calls change nothing.
  TableIdHB()(1) = &IdHB1();
  TableIdHB()(2) = &IdHB2();
  TableIdHB()(3) = &IdHB3();
}
