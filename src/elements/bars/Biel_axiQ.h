#ifndef BIEL_AXIQ_H
#define BIEL_AXIQ_H

// 3-node bar of the meridian plane of an axisymmetric calculation (SEG_AXI BIE2): the
// structure is the surface of revolution it sweeps, of a thickness that follows the volume
// change of the law. Four integration points, a 2D law (meridian and hoop directions),
// space dimension 3 only (X1 the radius, X2 the axis, X3 out of service). The kind's first
// instance (the program's prototype) is only counted.

#include <iosfwd>
#include <string>

#include "points/Epai.h"
#include "elements/bars/BielAxiMemb.h"

class Courbe1D;
class Fonction_nD;

class Biel_axiQ : public BielAxiMemb
{
 public:
  // The thickness datum of one element.
  class Donnee_specif
  {
   public:
    // Thickness not given (Element::epaisseur_defaut at 0, t, t+dt).
    Donnee_specif();
    // The thickness epai at 0, t and t+dt.
    explicit Donnee_specif(double epai);
    Donnee_specif(const Donnee_specif&) = default;
    Donnee_specif& operator=(const Donnee_specif&) = default;

    Epai epais;  // thickness at 0, t, t+dt
  };

  // The kind's builder: the factory's entry point.
  class ConstrucElementbiel : public Element::ConstrucElement
  {
   public:
    constexpr ConstrucElementbiel() = default;
    // Appends the kind to the factory's registry (once, at start-up).
    void Enregistre();
    Element* NouvelElement(int num_maillage, int num_elt) override;
    // Only in dimension 3.
    bool Element_possible() override;
  };

  static UneFois unefois;                         // the kind's flags, count and shared data
  static const NombresConstruire nombre_V;        // the kind's counts
  static DonneeCommune* doCo;                     // the kind's shared data (owned by unefois)
  static ConstrucElementbiel construcElementbiel;  // the kind's builder

  // Prototype.
  Biel_axiQ();
  // The factory's constructor; the nodes come from LectureDonneesParticulieres. Outside
  // dimension 3 the run stops.
  Biel_axiQ(int num_maillage, int num_elt);
  Biel_axiQ(double epai, int num_maillage, int num_elt);
  // On a table of 3 nodes, which then carry their X dof (another size stops the run).
  Biel_axiQ(double epai, int num_maillage, int num_elt, const Tableau<Noeud*>& tab);
  // Refused while the source is the kind's only instance.
  Biel_axiQ(const Biel_axiQ& a);
  Biel_axiQ& operator=(const Biel_axiQ&) = delete;
  ~Biel_axiQ() override;

  const Donnee_specif& Donnees_specif() const { return donnee_specif; }

  Element* Nevez_copie() const override { return new Biel_axiQ(*this); }
  void AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab) override;
  // A 3-node line frontier (the edge number plays no part).
  ElFrontiere* new_frontiere_lin(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;
  List_io<TypeQuelconque> Les_types_particuliers_internes(bool absolue) const override
  {
    return Les_types_particuliers_biel(absolue);
  }
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg) override
  {
    Grandeur_particuliere_biel(absolue, liTQ, iteg);
  }

 protected:
  double& Valeur_scalaire(Enum_dure temps) override;

 private:
  Donnee_specif donnee_specif;  // thickness of the element
};

#endif
