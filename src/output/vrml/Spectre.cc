/*
 * Maps values to colours on a scale. Fixed tables give each kind its base colours and their
 * number; Etale copies them into the object and spreads a range over them, and CouleurVal
 * interpolates between two neighbours. The constructors and both Change methods go through Etale,
 * so the values and the step stay in agreement with the number of colours. Kinds count from 1 and
 * the C arrays from 0, hence the k - 1 at the table accesses.
 */
#include "output/vrml/Spectre.h"

#include <cstring>

#include "frame/Verif.h"

namespace
{
// Keywords of the kinds, in the order of their values.
const char* const kNoms[Spectre::kNbTypeSpectre] = {"SPECTRE_STANDART", "SPECTRE_ARCENCIEL", "SPECTRE_THERMIQUE",
                                                    "SPECTRE_MAXIMUM",  "SPECTRE_NOIRBLANCN", "SPECTRE_GEO",
                                                    "SPECTRE_PHASER"};
// Number of used entries in each row of the colour table. The smallest is 2, which keeps the
// division by n - 1 in Etale away from zero.
const int kNbCouleurs[Spectre::kNbTypeSpectre] = {5, 6, 6, 8, 2, 8, 5};

struct TableSpectres
{
  Rgb t[Spectre::kNbTypeSpectre][Spectre::kNbCouleurMaxi];
};

const TableSpectres& Table()
{
  // Rows shorter than kNbCouleurMaxi are padded with Blanc; Etale copies only the counted entries,
  // so the padding never enters a scale.
  static const TableSpectres table = {{
      {Bleu, Cyan, Vert, Jaune, Rouge, Blanc, Blanc, Blanc},
      {Violet, Bleu, Cyan, Vert, Jaune, Rouge, Blanc, Blanc},
      {Noir, Bleu, Magenta, Rouge, Jaune, Blanc, Blanc, Blanc},
      {Noir, Mag, Bleu2, Cyan2, Vert2, Jaune, Rouge, Blanc},
      {Noir, Blanc, Blanc, Blanc, Blanc, Blanc, Blanc, Blanc},
      {Noir, Bleu, Cyan, Vert, Jaune, Rouge, Blanc, Noir},
      {Bleu3, Cyan, Vert, Jaune, Rouge, Blanc, Blanc, Blanc},
  }};
  return table;
}

void VerifType(int k)
{
  KV_VERIF(k >= 1 && k <= Spectre::kNbTypeSpectre,
           "\nErreur : valeur incorrecte du type EnumType_spectre !\n"
               << "Spectre::Nom_Type_Spectre (const Spectre::EnumType_spectre id_nom) \n");
}
}  // namespace

Spectre::Initialisation_description_spectre::Initialisation_description_spectre(Tableau<std::string>& d)
{
  d.Change_taille(kNbTypeSpectre);
  d(1) = " SPECTRE_STANDART:  Bleu, Cyan, Vert, Jaune, Rouge ";
  d(2) = " SPECTRE_ARCENCIEL: Violet, Bleu, Cyan, Vert, Jaune, Rouge ";
  d(3) = " SPECTRE_THERMIQUE: Noir, Bleu, Magenta, Rouge, Jaune, Blanc ";
  d(4) = " SPECTRE_MAXIMUM:   Noir, Mag, Bleu2, Cyan2, Vert2, Jaune, Rouge, Blanc ";
  d(5) = " SPECTRE_NOIRBLANC: Noir, Blanc ";
  d(6) = " SSPECTRE_GEO:      Noir, Bleu, Cyan, Vert, Jaune, Rouge, Blanc, Noir ";
  d(7) = " SPECTRE_PHASER:    Bleu3, Cyan, Vert, Jaune, Rouge ";
}

const Tableau<std::string>& Spectre::Description_spectres_disponibles()
{
  static Tableau<std::string> description_spectre;
  // The constructor of this second static fills the first one, so it has to be declared after it.
  static const Initialisation_description_spectre inti_spectre(description_spectre);
  (void)inti_spectre;
  return description_spectre;
}

const Rgb* Spectre::spectre(int k)
{
  VerifType(k);
  return Table().t[k - 1];
}

int Spectre::NbCouleurType(int k)
{
  VerifType(k);
  return kNbCouleurs[k - 1];
}

Spectre::Spectre() : Spectre(SPECTRE_STANDART, 0., 1.) {}

Spectre::Spectre(EnumType_spectre type, double min, double max) { Etale(type, min, max, true); }

void Spectre::Etale(int type, double a, double b, bool couleurs)
{
  // Without couleurs, type is ignored and the count is that of the colours already held.
  const int n = couleurs ? NbCouleurType(type) : tab_couleur.Taille();
  if (couleurs)
  {
    const Rgb* base = spectre(type);
    tab_couleur.Change_taille(n);
    for (int i = 1; i <= n; ++i) tab_couleur(i) = base[i - 1];
    val_couleur.Change_taille(n);
  }
  // n colours bound n - 1 intervals: five colours over [0, 1] give a step of 0.25 and the values
  // 0, 0.25, 0.5, 0.75 and 1.
  pas = (b - a) / (n - 1);
  val_couleur(1) = a;
  for (int i = 2; i <= n; ++i) val_couleur(i) = val_couleur(i - 1) + pas;
}

void Spectre::Change_min_max(const double& val_min, const double& val_max)
{
  KV_VERIF(!(val_min > val_max), "\n erreur, la valeur minimale " << val_min << " est supérieur à la valeur maxi "
                                     << val_max << "\n Spectre::Change_min_max(double& val_min,double& val_max)");
  // The 0 is not a kind; it goes unread because couleurs is false.
  Etale(0, val_min, val_max, false);
}

void Spectre::Change_spectre_courant(EnumType_spectre type)
{
  // Both bounds are read before Etale resizes and refills val_couleur, where they are stored.
  const double a = Valeur_mini();
  const double b = Valeur_maxi();
  Etale(type, a, b, true);
}

Rgb Spectre::CouleurVal(const double& v) const
{
  const int n = tab_couleur.Taille();
  const double m = val_couleur(1);
  // a step of zero makes every value the first colour; the truncation to an integer is
  // only done inside [1, n), so that no value can overflow it
  if (pas == 0.) return tab_couleur(1);
  const double q = (v - m) / pas + 1.;
  if (!(q >= 1.)) return tab_couleur(1);  // below the first value, or not a number
  // Stopping at n here also keeps k + 1 a valid index below.
  if (q >= n) return tab_couleur(n);
  // With SPECTRE_STANDART over [0, 1] and v = 0.3, q is 2.2 and k is 2; the weights are 0.8 for
  // Cyan and 0.2 for Vert, which gives (0, 1, 0.8).
  const int k = static_cast<int>(q);
  const float a = static_cast<float>((val_couleur(k + 1) - v) / pas);
  const float b = static_cast<float>((v - val_couleur(k)) / pas);
  return a * tab_couleur(k) + b * tab_couleur(k + 1);
}

std::string Spectre::Nom_Type_Spectre(EnumType_spectre id_nom)
{
  VerifType(static_cast<int>(id_nom));
  return kNoms[id_nom - 1];
}

Spectre::EnumType_spectre Spectre::Id_nom_TypeSpectre(const char* nom)
{
  // A null nom matches no keyword and reaches the stop below, where it is printed as an empty
  // text.
  for (int k = 1; k <= kNbTypeSpectre; ++k)
    if (nom != nullptr && std::strcmp(nom, kNoms[k - 1]) == 0) return static_cast<EnumType_spectre>(k);
  KV_ARRET("\nErreur : nom du degre de type de spectre inconnu ! (" << (nom ? nom : "") << ") \n"
           << "EnumType_spectre Spectre::Id_nom_TypeSpectre (const char* nom_TypeSpectre) \n");
}
