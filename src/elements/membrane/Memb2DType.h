#ifndef MEMB2DTYPE_H
#define MEMB2DTYPE_H

// The concrete kinds of the 2D element families differ only by constants (geometry,
// interpolation, variant string, counts, rule multipliers, texts) and by their frontier
// classes: one class template holds their common code. Each kind is a class C deriving from
// Memb2DType<C, Base, K, FrontLin, FrontSurf>, with Base its family (TriaMemb, QuadraMemb,
// TriaAxiMemb, QuadAxiMemb), K its constants and FrontLin, FrontSurf the classes of its
// edge and face frontiers.
//
// Per kind, static members: uneFois (first-pass flags, live count, shared data; zero at
// start), nombre_V (the counts) and cons (the builder through which the factory makes
// elements of the kind). The first object of a kind (the program's prototype) is only
// counted; the following ones share one record of per-kind data, built by the first.

#include <iosfwd>
#include <string>

#include "elements/membrane/ElemMemb2D.h"
#include "frame/ParaGlob.h"

class ElFrontiere;

template <class C, class Base, const memb2d::ConstantesGenre& K, class FrontLin, class FrontSurf>
class Memb2DType : public Base
{
 public:
  using UneFois = memb2d::UneFois;
  using NombresConstruire = memb2d::NombresConstruire;

  // Builder of the kind: the factory's entry point.
  class Cons : public Element::ConstrucElement
  {
   public:
    constexpr Cons() = default;
    // Appends the kind to the factory's registry (once, at start-up).
    void Enregistre()
    {
      Element::Enregistre_type(Element::NouvelleTypeElement(K.geom, K.interpol, MECA_SOLIDE_DEFORMABLE, this,
                                                            K.variante),
                               K.nom);
    }
    // A new element built by the (mesh number, element number) constructor.
    Element* NouvelElement(int num_mail, int num_id) override { return new C(num_mail, num_id); }
    // Plane and membrane kinds: spaces of dimension 2 and 3; kinds of dimension 3 only
    // (axisymmetric): that one.
    bool Element_possible() override
    {
      return K.dimension == 3 ? ParaGlob::Dimension() == 3 : ParaGlob::Dimension() > 1;
    }
  };

  static inline UneFois uneFois;                                 // flags, count and shared data
  static inline const NombresConstruire nombre_V = K.nombres;    // the kind's counts
  static inline Cons cons;                                       // the kind's builder

  // Prototype (the first object), or an element without number.
  Memb2DType() : Base() { Construit(0, nullptr, nullptr); }
  // The factory's constructor; the nodes come from LectureDonneesParticulieres.
  Memb2DType(int num_mail, int num_id) : Base(num_mail, num_id, K.interpol, K.geom, K.variante)
  {
    Construit(1, nullptr, nullptr);
  }
  // With a thickness epaiss at 0, t, t+dt at every point (families with a thickness).
  Memb2DType(double epaiss, int num_mail, int num_id) : Base(num_mail, num_id, K.interpol, K.geom, K.variante)
  {
    Construit(1, nullptr, &epaiss);
  }
  // On a table of nbne nodes, which then carry their positions (another size stops).
  Memb2DType(double epaiss, int num_mail, int num_id, const Tableau<Noeud*>& tab)
    : Base(num_mail, num_id, K.interpol, K.geom, tab, K.variante)
  {
    Construit(2, &tab, &epaiss);
  }
  // The same without a thickness (families without one).
  Memb2DType(int num_mail, int num_id, const Tableau<Noeud*>& tab)
    : Base(num_mail, num_id, K.interpol, K.geom, tab, K.variante)
  {
    Construit(2, &tab, nullptr);
  }
  // Joins the source's kind; refused while only the prototype exists. The internal
  // hourglass elements built again for the copy take their unit thickness.
  Memb2DType(const Memb2DType& a) : Base(a)
  {
    this->Rejoint_genre(uneFois, K);
    this->Epaisseur_elements_hourglass();
  }
  Memb2DType& operator=(const Memb2DType&) = delete;
  ~Memb2DType() override { this->Quitte_genre(); }

  Element* Nevez_copie() const override { return new C(static_cast<const C&>(*this)); }
  // The kind's banner, then the point printout once the kind has computed.
  void AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab) override
  {
    this->AfficheVarDual_genre(sort, tab, K);
  }
  // A new edge (face) frontier on the given nodes and layout; the number plays no part.
  ElFrontiere* new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddelem) override
  {
    return new FrontLin(tab, ddelem);
  }
  ElFrontiere* new_frontiere_surf(int, Tableau<Noeud*>& tab, DdlElement& ddelem) override
  {
    return new FrontSurf(tab, ddelem);
  }

 private:
  // cas 0: default, 1: (mesh, number), 2: on a node table; epaiss: thickness or null.
  void Construit(int cas, const Tableau<Noeud*>* tab, const double* epaiss)
  {
    this->Construit_genre(cas, tab, uneFois, nombre_V, K, epaiss);
  }
};

#endif
