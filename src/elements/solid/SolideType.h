#ifndef SOLIDETYPE_H
#define SOLIDETYPE_H

// The concrete volume-element kinds differ only by constants (interpolation, variant
// string, counts, first-instance guard, texts): one class template holds their common code,
// each kind is a class C deriving from SolideType<C, Memb, K> with Memb its family
// (HexaMemb, TetraMemb, PentaMemb) and K its constants (Hexaedres.h, Tetraedres.h,
// Pentaedres.h, where the families name the template HexaType, TetraType, PentaType).
//
// Per kind, static members: uneFois (first-time flags, live count, shared data; zero at
// start), nombre_V (the counts), doCo (the shared data, null until the first full
// construction; the family gives it its own name) and cons (the builder through which the
// factory makes elements of the kind). The family's source file instantiates the kinds and
// registers them in the factory in a fixed order.

#include <iosfwd>
#include <string>

#include "elements/solid/ElemSolide.h"

template <class C, class Memb, const solide::Constantes<typename Memb::NombresConstruire>& K>
class SolideType : public Memb
{
 public:
  using DonnCom = typename Memb::DonnCom;

  // Builder of the kind: the factory's entry point.
  class Cons : public Element::ConstrucElement
  {
   public:
    constexpr Cons() = default;
    // Appends the kind to the factory's registry (once, at start-up).
    void Enregistre()
    {
      Element::Enregistre_type(
          Element::NouvelleTypeElement(Memb::famille_genre.geometrie, K.interpol, MECA_SOLIDE_DEFORMABLE, this,
                                       K.variante),
          K.nom);
    }
    // A new element built by the (mesh number, element number) constructor.
    Element* NouvelElement(int num_maillage, int num_elt) override { return new C(num_maillage, num_elt); }
    // True exactly in dimension 3.
    bool Element_possible() override { return ElemSolide::Dimension_possible(); }
  };

  static inline solide::UneFois uneFois;                                    // flags, count and shared data
  static inline const typename Memb::NombresConstruire nombre_V = K.nombres;  // the kind's counts
  static inline DonnCom* doCo = nullptr;                                    // shared data (owned by uneFois)
  static inline Cons cons;                                                  // the kind's builder

  // Prototype: built by the program before any mesh; the first object of a guarded kind
  // holds nothing; in a dimension other than 3 it warns (above print level 6) and stays
  // without data and uncounted.
  SolideType() : Memb(0, -3, K.interpol, K.variante) { Construit(0, nullptr); }
  // The factory's constructor; the nodes come from LectureDonneesParticulieres.
  SolideType(int num_maillage, int num_elt) : Memb(num_maillage, num_elt, K.interpol, K.variante)
  {
    Construit(1, nullptr);
  }
  // On a given node table of nbne nodes, which then carry X1..X3.
  SolideType(int num_maillage, int num_elt, const Tableau<Noeud*>& tab)
    : Memb(num_maillage, num_elt, K.interpol, tab, K.variante)
  {
    Construit(2, &tab);
  }
  // Joins the shared data of the source's kind; in a guarded kind, refused while the
  // source is the kind's only object.
  SolideType(const SolideType& a) : Memb(a) { this->Rejoint_genre(a, uneFois, K); }
  SolideType& operator=(const SolideType&) = delete;
  ~SolideType() override
  {
    if (this->Quitte_genre()) doCo = static_cast<DonnCom*>(uneFois.doCoMemb);
  }

  Element* Nevez_copie() const override { return new C(static_cast<const C&>(*this)); }
  // The kind's banner, then the point printout.
  void AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab) override
  {
    this->AfficheVarDual_genre(sort, tab, K);
  }

 private:
  // cas 0: default constructor, 1: (mesh, element), 2: on a node table.
  void Construit(int cas, const Tableau<Noeud*>* tab)
  {
    if (this->Construit_genre(cas, tab, uneFois, nombre_V, K)) doCo = static_cast<DonnCom*>(uneFois.doCoMemb);
  }
};

#endif
