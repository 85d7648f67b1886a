#ifndef BIELLETTEQ_H
#define BIELLETTEQ_H

// Straight 3-node bar (POUT BIE2) in a space of dimension 1, 2 or 3: two integration
// points, a 1D law, a cross-section that may follow the volume change of the law. The
// kind's first instance (the program's prototype) is only counted.

#include <iosfwd>
#include <string>

#include "points/Sect.h"
#include "elements/bars/BielDroiteMemb.h"

class Courbe1D;
class Fonction_nD;

class BielletteQ : public BielDroiteMemb
{
 public:
  // The section datum of one element.
  class Donnee_specif
  {
   public:
    // Section not given (Element::section_defaut at 0, t, t+dt), no function, variation on.
    Donnee_specif();
    // The section sect at 0, t and t+dt.
    explicit Donnee_specif(double sect);
    Donnee_specif(const Donnee_specif&) = default;
    Donnee_specif& operator=(const Donnee_specif&) = default;

    Sect section;                       // section at 0, t, t+dt
    Fonction_nD* fctSection = nullptr;  // function of the section (not owned); refused, so always null
    bool variation = true;              // the section follows the volume change ("variation_section")
  };

  // The kind's builder: the factory's entry point.
  class ConstrucElementbielQ : public Element::ConstrucElement
  {
   public:
    constexpr ConstrucElementbielQ() = default;
    // Appends the kind to the factory's registry (once, at start-up).
    void Enregistre();
    Element* NouvelElement(int num_maillage, int num_elt) override;
    bool Element_possible() override { return true; }
  };

  static UneFois unefois;                         // the kind's flags, count and shared data
  static const NombresConstruire nombre_V;        // the kind's counts
  static DonneeCommune* doCo;                     // the kind's shared data (owned by unefois)
  static ConstrucElementbielQ construcElementbielQ;  // the kind's builder

  // Prototype.
  BielletteQ();
  // The factory's constructor; the nodes come from LectureDonneesParticulieres.
  BielletteQ(int num_maillage, int num_elt);
  BielletteQ(double sect, int num_maillage, int num_elt);
  // On a table of 3 nodes, which then carry their X dof (another size stops the run).
  BielletteQ(double sect, int num_maillage, int num_elt, const Tableau<Noeud*>& tab);
  // Refused while the source is the kind's only instance.
  BielletteQ(const BielletteQ& a);
  BielletteQ& operator=(const BielletteQ&) = delete;
  ~BielletteQ() override;

  const Donnee_specif& Donnees_specif() const { return donnee_specif; }

  Element* Nevez_copie() const override { return new BielletteQ(*this); }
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
  bool Variation_scalaire() const override { return donnee_specif.variation; }
  void Change_variation(bool v) override { donnee_specif.variation = v; }

 private:
  Donnee_specif donnee_specif;  // section of the element
};

#endif
