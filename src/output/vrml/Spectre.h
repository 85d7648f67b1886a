#ifndef SPECTRE_H
#define SPECTRE_H

// A colour scale: the base colours of one of seven kinds spread evenly over a range of
// values; a value maps to the linear interpolation of its two neighbouring base colours.
// A value type, copied member by member.

#include <string>

#include "containers/Tableau.h"
#include "geometry/Vecteur.h"
#include "output/vrml/Rgb.h"

class Spectre
{
 public:
  // The kinds of scale; the name of each is its keyword.
  enum EnumType_spectre
  {
    SPECTRE_STANDART = 1,
    SPECTRE_ARCENCIEL,
    SPECTRE_THERMIQUE,
    SPECTRE_MAXIMUM,
    SPECTRE_NOIRBLANCN,
    SPECTRE_GEO,
    SPECTRE_PHASER
  };
  static constexpr int kNbTypeSpectre = 7;   // number of kinds
  static constexpr int kNbCouleurMaxi = 8;   // longest list of base colours

  // SPECTRE_STANDART over [0, 1].
  Spectre();
  // The base colours of the kind spread over [min, max]; a value outside the seven
  // kinds stops the run.
  Spectre(EnumType_spectre type, double min, double max);
  Spectre(const Spectre&) = default;
  Spectre& operator=(const Spectre&) = default;

  // Keeps the base colours and spreads them over [val_min, val_max]; val_min > val_max
  // stops the run; equal bounds are accepted.
  void Change_min_max(const double& val_min, const double& val_max);
  // The base colours of another kind, the current range kept.
  void Change_spectre_courant(EnumType_spectre type);
  // Colour of a value: the first base colour below the first value (and for a value that
  // is not a number, or a range of zero width), the last one from the last value on.
  Rgb CouleurVal(const double& val) const;
  double Valeur_mini() const { return val_couleur(1); }
  double Valeur_maxi() const { return val_couleur(val_couleur.Taille()); }
  int NbCouleurBaseSpectre() const { return tab_couleur.Taille(); }

  // The seven description lines offered by the isovalue dialogue, line i for kind i.
  static const Tableau<std::string>& Description_spectres_disponibles();
  // Keyword of a kind; a value outside 1 to 7 stops the run.
  static std::string Nom_Type_Spectre(EnumType_spectre id_nom);
  // Kind of a keyword, compared exactly; an unknown keyword stops the run.
  static EnumType_spectre Id_nom_TypeSpectre(const char* nom_TypeSpectre);
  // Base colours of kind k (1 to 7): row k, kNbCouleurMaxi entries, the unused ones white.
  static const Rgb* spectre(int k);
  // Number of base colours of kind k (1 to 7).
  static int NbCouleurType(int k);

 private:
  Tableau<Rgb> tab_couleur;  // base colours of the current kind
  Vecteur val_couleur;       // value at which each base colour is reached, increasing
  double pas = 0.;           // step between two successive values

  // Builds the description lines once, on first use.
  class Initialisation_description_spectre
  {
   public:
    explicit Initialisation_description_spectre(Tableau<std::string>& description);
  };

  // Fills the base colours of the kind (when couleurs) and spreads [a, b] over them.
  void Etale(int type, double a, double b, bool couleurs);
};

#endif
