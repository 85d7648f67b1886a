#ifndef TETRATYPE_H
#define TETRATYPE_H

// The concrete tetrahedron kinds differ only by constants (interpolation, variant string,
// counts, hourglass reference element, texts): one class template holds their common
// code, each kind is a class C deriving from TetraType<C, K> with K its constants
// (Tetraedres.h).
//
// Per kind, static members: uneFois (first-time flags, live count, shared data; zero at
// start), nombre_V (the counts), doCoTetra (the shared data, null until the first full
// construction) and cons (the builder through which the factory makes elements of the
// kind). Every kind keeps its first object (the program's prototype) without data. The
// four kinds are registered in the factory in a fixed order by Tetraedres.cc, before main
// runs.

#include <iosfwd>
#include <string>

#include "elements/solid/TetraMemb.h"

// What tells a tetrahedron kind from the others.
struct ConstantesTetra
{
  const char* nom;                   // class name, as printed: "Tetra", "TetraQ_15pti", ...
  Enum_interpol interpol;            // LINEAIRE or QUADRACOMPL
  const char* variante;              // variant string of the kind ("" or "_cm<n>pti")
  tetra::NombresConstruire nombres;  // counts of the kind
  bool avec_hourglass;               // builds a hourglass reference element (nbiHour points)
  const char* texte_dual;            // kind text of AfficheVarDual, before the point count
  const char* texte_dual_fin;        // and after it
  const char* texte_dimension;       // warning of a default construction outside 3D
};

template <class C, const ConstantesTetra& K>
class TetraType : public TetraMemb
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

  static tetra::UneFois uneFois;                   // the kind's flags, count and shared data
  static const tetra::NombresConstruire nombre_V;  // the kind's counts
  static DonnComTetra* doCoTetra;                  // the kind's shared data (owned by uneFois)
  static Cons cons;                                // the kind's builder

  // Prototype: the kind's first object holds no data and only counts itself; a later one
  // in a dimension other than 3 warns (above print level 6) and stays without data and
  // uncounted.
  TetraType();
  // The factory's constructor; the nodes come from LectureDonneesParticulieres.
  TetraType(int num_maillage, int num_elt);
  // On a given node table of nbne nodes, which then carry X1..X3.
  TetraType(int num_maillage, int num_elt, const Tableau<Noeud*>& tab);
  // Joins the shared data of the source's kind; refused while the source is the kind's
  // only object.
  TetraType(const TetraType& a);
  TetraType& operator=(const TetraType&) = delete;
  ~TetraType() override;

  Element* Nevez_copie() const override { return new C(static_cast<const C&>(*this)); }
  // The kind's banner, then the point printout.
  void AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab) override
  {
    AfficheVarDual_genre(sort, tab, K.nom, K.texte_dual, K.texte_dual_fin);
  }
  // 2-node (linear) or 3-node segment; the edge number plays no part.
  ElFrontiere* new_frontiere_lin(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;
  // 3-node (linear) or 6-node triangle; the face number plays no part.
  ElFrontiere* new_frontiere_surf(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;

 private:
  // Common end of the three constructors (steps after the first-instance guard).
  void Construit(int cas, const Tableau<Noeud*>* tab);
  // The kind's reference element with nbi points.
  static ElemGeomC0* Nouvel_element_reference(int nbi);
};

#endif
