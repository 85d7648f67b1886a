#ifndef PENTATYPE_H
#define PENTATYPE_H

// The concrete pentahedron kinds differ only by constants (interpolation, variant string,
// counts, texts): one class template holds their common code, each kind is a class C
// deriving from PentaType<C, K> with K its constants (Pentaedres.h).
//
// Per kind, static members: uneFois (first-time flags, live count, shared data; zero at
// start), nombre_V (the counts), doCoPenta (the shared data, null until the first full
// construction) and cons (the builder through which the factory makes elements of the
// kind). Every kind keeps its first object (the program's prototype) without data. The
// twelve kinds are registered in the factory in a fixed order by Pentaedres.cc, before
// main runs.

#include <iosfwd>
#include <string>

#include "elements/solid/PentaMemb.h"

// What tells a pentahedron kind from the others.
struct ConstantesPenta
{
  const char* nom;                   // class name, as printed: "PentaL", "PentaQ_cm12pti", ...
  Enum_interpol interpol;            // LINEAIRE, QUADRATIQUE or QUADRACOMPL
  const char* variante;              // variant string of the kind ("" or "_cm<n>pti")
  penta::NombresConstruire nombres;  // counts of the kind (nbiHour 0: no hourglass element)
  const char* texte_dual;            // kind text of AfficheVarDual, before the point count
  int etoiles;                       // asterisks of the banner's lines
  const char* texte_dimension;       // warning of a default construction outside 3D
  const char* texte_tableau;         // second line of the node-table size error
};

template <class C, const ConstantesPenta& K>
class PentaType : public PentaMemb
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

  static penta::UneFois uneFois;                 // the kind's flags, count and shared data
  static const penta::NombresConstruire nombre_V;  // the kind's counts
  static DonnComPenta* doCoPenta;                // the kind's shared data (owned by uneFois)
  static Cons cons;                              // the kind's builder

  // Prototype: built by the program before any mesh; the first object of the kind holds
  // nothing; a later one in a dimension other than 3 warns (above print level 6) and stays
  // without data and uncounted.
  PentaType();
  // The factory's constructor; the nodes come from LectureDonneesParticulieres.
  PentaType(int num_maillage, int num_elt);
  // On a given node table of nbne nodes, which then carry X1..X3.
  PentaType(int num_maillage, int num_elt, const Tableau<Noeud*>& tab);
  // Joins the shared data of the source's kind; refused while the source is the kind's
  // only (data-less) object.
  PentaType(const PentaType& a);
  PentaType& operator=(const PentaType&) = delete;
  ~PentaType() override;

  Element* Nevez_copie() const override { return new C(static_cast<const C&>(*this)); }
  // The kind's banner, then the point printout.
  void AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab) override
  {
    AfficheVarDual_genre(sort, tab, K.nom, K.texte_dual, K.etoiles);
  }
  // Boundary classes of the interpolation: segments of 2 or 3 nodes, triangles of 3 or 6,
  // quadrangles of 4, 8 or 9.
  ElFrontiere* new_frontiere_lin_rec(Tableau<Noeud*>& tab, DdlElement& ddelem) override;
  ElFrontiere* new_frontiere_lin_tri(Tableau<Noeud*>& tab, DdlElement& ddelem) override;
  ElFrontiere* new_frontiere_surf_rec(Tableau<Noeud*>& tab, DdlElement& ddelem) override;
  ElFrontiere* new_frontiere_surf_tri(Tableau<Noeud*>& tab, DdlElement& ddelem) override;

 private:
  // Common end of the three constructors (steps after the first-instance guard).
  void Construit(int cas, const Tableau<Noeud*>* tab);
  // The kind's reference element with nbi points.
  static ElemGeomC0* Nouvel_element_reference(int nbi);
};

#endif
