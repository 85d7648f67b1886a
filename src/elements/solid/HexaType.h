#ifndef HEXATYPE_H
#define HEXATYPE_H

// The concrete hexahedron kinds differ only by constants (interpolation, variant string,
// counts, first-instance guard, texts): one class template holds their common code, each
// kind is a class C deriving from HexaType<C, K> with K its constants (Hexaedres.h).
//
// Per kind, static members: uneFois (first-time flags, live count, shared data; zero at
// start), nombre_V (the counts), doCoHexa (the shared data, null until the first full
// construction) and cons (the builder through which the factory makes elements of the
// kind). The twelve kinds are registered in the factory in a fixed order by Hexaedres.cc,
// before main runs.

#include <iosfwd>
#include <string>

#include "elements/solid/HexaMemb.h"

// What tells a hexahedron kind from the others.
struct ConstantesHexa
{
  const char* nom;                  // class name, as printed: "Hexa", "HexaQ_cm27pti", ...
  Enum_interpol interpol;           // LINEAIRE, QUADRATIQUE or QUADRACOMPL
  const char* variante;             // variant string of the kind ("" or "_cm<n>pti")
  hexa::NombresConstruire nombres;  // counts of the kind
  bool avec_hourglass;              // builds a hourglass reference element (nbiHour points)
  bool garde_premiere_instance;     // first object is data-less; copy refused while alone
  const char* texte_dual;           // kind text of AfficheVarDual, before the point count
  const char* texte_dual_fin;       // and after it
  const char* texte_dimension;      // warning of a default construction outside 3D
};

template <class C, const ConstantesHexa& K>
class HexaType : public HexaMemb
{
 public:
  // Builder of the kind: the factory's entry point.
  class Cons : public Element::ConstrucElement
  {
   public:
    constexpr Cons() = default;
    // Appends the kind to the factory's registry (once, at start-up).
    void Enregistre();
    // A new element built by the (mesh number, element number) constructor.
    Element* NouvelElement(int num_maillage, int num_elt) override { return new C(num_maillage, num_elt); }
    // True exactly in dimension 3.
    bool Element_possible() override;
  };

  static hexa::UneFois uneFois;                 // the kind's flags, count and shared data
  static const hexa::NombresConstruire nombre_V;  // the kind's counts
  static DonnComHexa* doCoHexa;                 // the kind's shared data (owned by uneFois)
  static Cons cons;                             // the kind's builder

  // Prototype: built by the program before any mesh; in a dimension other than 3 it warns
  // (above print level 6) and stays without data and uncounted.
  HexaType();
  // The factory's constructor; the nodes come from LectureDonneesParticulieres.
  HexaType(int num_maillage, int num_elt);
  // On a given node table of nbne nodes, which then carry X1..X3.
  HexaType(int num_maillage, int num_elt, const Tableau<Noeud*>& tab);
  // Joins the shared data of the source's kind; in a guarded kind, refused while the
  // source is the kind's only object.
  HexaType(const HexaType& a);
  HexaType& operator=(const HexaType&) = delete;
  ~HexaType() override;

  Element* Nevez_copie() const override { return new C(static_cast<const C&>(*this)); }
  // The kind's banner, then the point printout.
  void AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab) override
  {
    AfficheVarDual_genre(sort, tab, K.nom, K.texte_dual, K.texte_dual_fin);
  }
  ElFrontiere* new_frontiere_lin(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;
  ElFrontiere* new_frontiere_surf(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;

 private:
  // Common end of the three constructors (steps after the first-instance guard).
  void Construit(int cas, const Tableau<Noeud*>* tab);
  // The kind's reference element with nbi points.
  static ElemGeomC0* Nouvel_element_reference(int nbi);
};

#endif
