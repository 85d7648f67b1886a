// Reading of the eight control sections of the command file.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <list>
#include <locale>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "control/ParaAlgoControle.h"
#include "enums/EnumTypeCalcul.h"
#include "frame/ConstMath.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"

namespace
{
// The section names, in the order in which a record is tested for them.
const char* const kNomsSections[8] = {"controle",       "para_syteme_lineaire",
                                      "para_pilotage_equi_global", "para_dedies_dynamique",
                                      "para_affichage", "para_contact",
                                      "para_energie",   "para_calculs_geometriques"};

// The parameter keywords of each section, in the order of kNomsSections; a record whose
// first word is not in its section's list is refused.
const std::vector<std::vector<std::string> >& MotsParSection()
{
  static const std::vector<std::vector<std::string> > mots = {
      {"SAUVEGARDE", "DELTAt", "DELTAtMAXI", "DELTAtMINI", "ITERATIONS", "PRECISION", "PRECTEMPS",
       "MAX_PUISSANCE", "NORME", "CINEMATIQUE", "CONV_FORCEE", "MULTIPLICATEUR", "TEMPSFIN", "MAXINCRE",
       "MAX_ESSAI_INCRE", "RESTART", "LINE_SEARCH", "VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR",
       "VARIATION_JACOBIEN_SUR_RAIDEUR", "VARIATION_VITESSE_DEFORMATION_SUR_RAIDEUR"},
      {"TYPE_MATRICE", "SYMETRIE_MATRICE", "TYPE_RESOLUTION", "TYPE_PRECONDITIONNEMENT", "NB_ITER_NONDIRECTE",
       "TOLERANCE", "NB_VECT_RESTART", "MATRICE_S_SECONDAIRE_S_", "TYPE_RESOLUTION_S_SECONDAIRE_S_",
       "TYPE_PRECONDITIONNEMENT_S_SECONDAIRE_S_", "NB_ITER_NONDIRECTE_S_SECONDAIRE_S_",
       "TOLERANCE_S_SECONDAIRE_S_", "NB_VECT_RESTART_S_SECONDAIRE_S_", "OPTIMISATION_POINTEURS_ASSEMBLAGE"},
      {"FACTEUR_DIMINUTION", "FACTEUR_AUGMENTATION", "NB_BONNE_CONVERGENCE", "FACT_DIM_EN_MAUVAISE_CONVERGENCE",
       "NB_ITER_POUR_BONNE_CONVERGENCE", "NB_ITER_POUR_MAUVAISE_CONVERGENCE", "INIT_COMP_TANGENT_SIMPLE",
       "SUR_SOUS_RELAXATION", "NORME_MAXI_INCREMENT", "NORME_MAXI_X_INCREMENT", "NORME_MAXI_V_INCREMENT",
       "MAXI_VARIATION_DDL_POUR_CONVERGENCE", "MINI_VARIATION_DDL_POUR_CONVERGENCE", "NB_CYCLE_CONTROLE_RESIDU",
       "PLAGE_CONTROLE_RESIDU", "INIT_INCRE_AVEC_PAS_PREC", "CAS_JACOBIEN_NEGATIF", "VAR_MAXI_JACOBIEN",
       "CAS_PB_FCTND_CHARGE", "TYPE_DE_PILOTAGE"},
      {"TYPE_CALCUL_MATRICE_MASSE", "LIMITATION_TEMPS_MAXI_STABLE", "AMORTISSEMENT_VISCOSITE_ARTIFICIELLE",
       "VISCOSITE_ARTIFICIELLE", "MAXI_C_EN_FONCTION_M", "COEFFICIENT_DE_RAYLEIGH_POUR_LA_MASSE",
       "COEFFICIENT_DE_RAYLEIGH_POUR_LA_RAIDEUR", "BULK_VISCOSITY", "COEFF_TRACE", "COEFF_CARRE_TRACE"},
      {"FREQUENCE_AFFICHAGE_INCREMENT", "FREQUENCE_AFFICHAGE_ITERATION", "FREQUENCE_SORTIE_FIL_DU_CALCUL",
       "NB_CHIFFRE_POUR_DOUBLE_CALCUL", "NB_CHIFFRE_POUR_DOUBLE_GRAPHIQUE", "NB_CHIFFRE_POUR_DOUBLE_ECRAN"},
      {"PRECISION_POINT_INTERNE_DEBUT", "FACT_POUR_RAYON_ACCOSTAGE", "DISTANCE_MAXI_AU_PT_PROJETE",
       "PRECISION_BOITE_PRELOCALISATION", "MINI_EXTRA_BOITE_PRELOCALISATION", "AJOUT_EXTRA_BOITE_PRELOCALISATION",
       "CONTACT_TYPE", "FCT_ND_BASCUL_CONTACT_TYPE_4", "PENALISATION_PENETRATION", "TYPE_PENALISATION_PENETRATION",
       "PENETRATION_CONTACT_MAXI", "PENETRATION_BORNE_REGULARISATION", "FORCE_CONTACT_NOEUD_MAXI",
       "PENALISATION_TANGENTIELLE", "TYPE_PENALISATION_TANGENTIELLE", "TANGENTIELLE_CONTACT_MAXI",
       "TANGENTIELLE_BORNE_REGULARISATION", "FORCE_TANGENTIELLE_NOEUD_MAXI", "PRECISION_PT_SUR_FRONTIERE",
       "NB_BOUCLE_NEWTON_SUR_POSITION_FRONTIERE", "NB_DECOLLEMENT_MAXI", "TYPE_DE_DECOLLEMENT", "NB_MOY_GLISSANT",
       "NB_CHANGE_FRONTIERE_MAX", "NIVEAU_COMMENTAIRE_LESCONTACTS", "NIVEAU_COMMENTAIRE_CONTACT",
       "OPTIMISATION_NUMEROTATION"},
      {"CALCUL_ENERGIE", "NB_INCR_CAL_ENERG", "AFFICHE_INCR_ENERGIE"},
      {"POINT_INTERNE_DELTA_THETAI_MAXI", "POINT_INTERNE_PREC_THETAI_INTERNE",
       "POINT_INTERNE_NB_BOUCLE_SUR_DELTA_THETAI", "POINT_INTERNE_NB_EXTERNE",
       "CAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF", "RATIO_MAXI_JACOMEMBRANE_JACOPTI",
       "TYPE_CALNUM_INVERSION_METRIQUE"}};
  return mots;
}

// Whether the record holds the section name nom other than inside a longer section
// keyword that contains it (the record "controle_contact" holds "controle").
bool Tient_section(const std::string& ligne, const std::string& nom)
{
  static const std::list<std::string> mots = MotCle::Mots_du_programme();
  for (std::size_t pos = ligne.find(nom); pos != std::string::npos; pos = ligne.find(nom, pos + 1))
  {
    bool dans_un_autre = false;
    for (const std::string& m : mots)
    {
      if (m.size() <= nom.size()) continue;
      for (std::size_t k = m.find(nom); k != std::string::npos && !dans_un_autre; k = m.find(nom, k + 1))
        dans_un_autre = k <= pos && ligne.compare(pos - k, m.size(), m) == 0;
      if (dans_un_autre) break;
    }
    if (!dans_un_autre) return true;
  }
  return false;
}

bool MotDeSection(int section, const std::string& cle)
{
  const std::vector<std::string>& l = MotsParSection()[section];
  return std::find(l.begin(), l.end(), cle) != l.end();
}

// Next word of the current record; empty when the record is exhausted.
std::string Mot(UtilLecture& e)
{
  std::string mot;
  *e.flot_donnee >> mot;
  return mot;
}

// Takes the next word of the current record when it is mot (any word when mot is empty);
// otherwise the record is left as it was.
void Mot_facultatif(UtilLecture& e, const std::string& mot)
{
  std::istringstream& flot = *e.flot_donnee;
  const std::streampos debut = flot.tellg();
  std::string lu;
  if ((flot >> lu) && (mot.empty() || lu == mot))
    return;
  flot.clear();
  if (debut != std::streampos(-1))
    flot.seekg(debut);
}

// True when the whole word is a number; its value in v.
bool NombreComplet(const std::string& mot, double& v)
{
  std::istringstream flot(mot);
  flot.imbue(std::locale::classic());
  return static_cast<bool>(flot >> v) && flot.peek() == std::char_traits<char>::eof();
}

// Ends a section on a reading error: buffer state, display of the parameters, exception.
// Ends the message with the place of the record, then shows the buffer and the parameters.
[[noreturn]] void ErreurSection(UtilLecture& e, const ParaAlgoControle& p, const std::string& entete)
{
  std::cout << ", fichier " << e.Nom_fichier_courant() << " ligne " << e.Numero_ligne_courante() << " ";
  e.MessageBuffer(entete);
  p.Affiche();
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Shortest text that reads back as v.
std::string Texte(double v)
{
  char tampon[64];
  const std::to_chars_result r = std::to_chars(tampon, tampon + sizeof(tampon), v);
  return std::string(tampon, r.ptr);
}

const double kEntierMaxi = std::numeric_limits<int>::max();
const double kEntierMini = std::numeric_limits<int>::min();
// Largest count of significant digits of the reals written.
constexpr int kChiffresMaxi = 30;

// What a value above the largest int means for an integer parameter.
enum class AuDela
{
  erreur,  // nothing: out of range is a reading error
  jamais   // a limit or an interval never reached: the largest int stands for it
};

// The numbers of one section. Each one must be a whole number or a user constant, with a
// finite value; an integer must fit in an int. A bad value ends the section as a reading
// error naming the parameter: buffer state, display of the parameters, exception.
class Valeurs
{
 public:
  Valeurs(UtilLecture& e, const ParaAlgoControle& p, std::string entete)
      : e_(e), p_(p), entete_(std::move(entete))
  {
  }
  // A real or a user constant; contexte goes to the reader of constants for its messages.
  double Reel(const std::string& cle, const std::string& contexte)
  {
    std::istringstream& flot = *e_.flot_donnee;
    const std::streampos debut = flot.tellg();
    std::string mot;
    flot >> mot;
    if (mot.compare(0, 3, "C__") != 0)
      return ReelDirect(cle, mot);
    // a user constant: read again by the reader that knows them
    flot.clear();
    flot.seekg(debut);
    const double v = e_.lect_avec_const_double_utilisateur(contexte);
    Fini(cle, v);
    return v;
  }
  double Reel(const std::string& cle) { return Reel(cle, cle + " "); }
  // The word mot, a real written as a number (no user constant).
  double ReelDirect(const std::string& cle, const std::string& mot)
  {
    double v = 0.;
    if (!NombreComplet(mot, v))
    {
      std::cout << "\n ** erreur en lecture de " << cle << " : on attendait un nombre, mot lu : \""
                << mot << "\" ";
      Erreur();
    }
    Fini(cle, v);
    return v;
  }
  // Integer part of a real or of a user constant.
  int Entier(const std::string& cle, AuDela au_dela = AuDela::erreur)
  {
    return EnEntier(cle, Reel(cle), au_dela);
  }
  // Integer part of v, a finite value read for cle.
  int EnEntier(const std::string& cle, double v, AuDela au_dela)
  {
    const double t = std::trunc(v);
    if (t > kEntierMaxi && au_dela == AuDela::jamais)
    {
      Annonce(cle, v);
      return std::numeric_limits<int>::max();
    }
    if (t > kEntierMaxi || t < kEntierMini)
    {
      std::cout << "\n ** erreur en lecture de " << cle << " : la valeur " << Texte(v)
                << " est hors des bornes d'un entier (" << std::numeric_limits<int>::min() << " a "
                << std::numeric_limits<int>::max() << ") ";
      Erreur();
    }
    return static_cast<int>(t);
  }
  // A count of the interval [mini, maxi]; under AuDela::jamais a value beyond the largest
  // int is taken as that int, which maxi must then admit.
  // With exact, the value must be whole: a number that names an increment, not a count.
  int Compte(const std::string& cle, int mini, int maxi, AuDela au_dela = AuDela::erreur, bool exact = false)
  {
    const double v = Reel(cle);
    if (exact && v != std::trunc(v))
    {
      std::cout << "\n ** erreur en lecture de " << cle << " : on attendait un nombre entier, valeur lue : "
                << Texte(v) << " ";
      Erreur();
    }
    const int n = EnEntier(cle, v, au_dela);
    if (n < mini || n > maxi)
    {
      std::cout << "\n ** erreur en lecture de " << cle << " : la valeur " << n << " est hors des bornes admises ("
                << mini << " a " << maxi << ") ";
      Erreur();
    }
    return n;
  }
  bool OuiNon(const std::string& cle) { return Reel(cle) != 0.; }
  // An interval counted in increments, kept as a real: 0, negative or at least 1 (between 0
  // and 1 the count of increments would be 0); beyond the largest int it is never reached
  // and takes that value, the largest count the save and output decisions can use.
  double IntervalleIncrements(const std::string& cle, double v)
  {
    if (v > 0. && v < 1.)
    {
      std::cout << "\n ** erreur en lecture de " << cle
                << ": un intervalle en nombre d'increments doit etre au moins 1 (ou <= 0),"
                << " valeur lue : " << Texte(v);
      Erreur();
    }
    if (v > kEntierMaxi)
    {
      Annonce(cle, v);
      return kEntierMaxi;
    }
    return v;
  }
  [[noreturn]] void Erreur() { ErreurSection(e_, p_, entete_); }
  // The record of cle is read: a word left on it (a second value, a misspelt option) is
  // a reading error naming it, rather than passed over.
  void Fin_enregistrement(const std::string& cle, const char* raison = "(le parametre prend une seule valeur)")
  {
    std::string mot;
    if (!(*e_.flot_donnee >> mot))
      return;
    std::cout << "\n ** erreur en lecture de " << cle << " : le mot \"" << mot << "\" est en trop " << raison;
    Erreur();
  }

 private:
  void Fini(const std::string& cle, double v)
  {
    if (!std::isfinite(v))
    {
      std::cout << "\n ** erreur en lecture de " << cle << " : valeur non finie : " << Texte(v) << " ";
      Erreur();
    }
  }
  static void Annonce(const std::string& cle, double v)
  {
    std::cout << "\n attention: " << cle << " " << Texte(v) << " depasse le plus grand entier, on retient "
              << std::numeric_limits<int>::max() << " (limite jamais atteinte) " << std::endl;
  }
  UtilLecture& e_;
  const ParaAlgoControle& p_;
  const std::string entete_;  // heading of the buffer state printed on an error
};

// A coefficient of the critical step: a step that is not positive never advances the time;
// for a bound of the step, 0 stands for no bound.
void Coef_pas_critique_positif(Valeurs& val, const std::string& cle, double c, bool zero_admis)
{
  if (c > 0. || (zero_admis && c == 0.))
    return;
  std::cout << "\n ** erreur en lecture de " << cle << " : le coefficient du pas critique "
            << (zero_admis ? "ne doit pas etre negatif" : "doit etre strictement positif") << ", valeur lue : " << c
            << " ";
  val.Erreur();
}

// A secondary list: words up to the closing word, which must stand on the same record;
// conv turns one word into an element and refuses it by returning false. The list is
// replaced only when the whole record was read.
template <class T, class Conv>
void LireListe(UtilLecture& e, const ParaAlgoControle& p, std::list<T>& liste,
               const std::string& cle, const std::string& fin, Conv conv)
{
  const std::string entete = "** lecture des parametres du systeme lineaire **";
  std::list<T> lue;
  for (;;)
  {
    std::string mot;
    if (!(*e.flot_donnee >> mot))
    {
      std::cout << "\n ** erreur en lecture de la liste " << cle << " : le mot de fin " << fin
                << " manque sur l'enregistrement ";
      ErreurSection(e, p, entete);
    }
    if (mot == fin)
      break;
    T val;
    if (!conv(mot, val))
    {
      std::cout << "\n ** erreur en lecture de la liste " << cle << " : valeur incorrecte " << mot;
      ErreurSection(e, p, entete);
    }
    lue.push_back(val);
  }
  liste.swap(lue);
}

// True when the norm name holds one of the known names.
bool NormeConnue(const std::string& nom)
{
  static const char* const noms[14] = {"Residu",
                                       "Residu/Reaction",
                                       "Residu/PVExterne",
                                       "Residu/PVInterne",
                                       "Residu/maxPVI",
                                       "min(Res,Res/Reaction)",
                                       "min(Res,Res/MaX(Reaction_et_PVExterne))",
                                       "E_cinetique/E_statique_ET_ResSurReact",
                                       "E_cinetique/E_statique_ET_Res/Reac_et_Fext",
                                       "E_cin/E_stat_ET_min(Res,Res/Reac_et_Fext)",
                                       "E_cinetique",
                                       "Bilan_puissance/Max(puiss)",
                                       "Residu/Reaction_et_Residu",
                                       "fonction_nD:"};
  for (const char* n : noms)
    if (nom.find(n) != std::string::npos)
      return true;
  return false;
}
}  // namespace

bool ParaAlgoControle::Contact_par_conditions_refuse(EnumTypeCalcul calcul)
{
  return calcul == dynamique_explicite || calcul == dynamique_explicite_tchamwa || calcul == dynamique_explicite_zhai
         || calcul == dynamique_explicite_chung_lee;
}

bool ParaAlgoControle::Contact_refuse(EnumTypeCalcul calcul)
{
  return calcul == dynamique_Runge_Kutta || calcul == dynamique_explicite_bonelli;
}

std::vector<std::string> ParaAlgoControle::Mots_cles_parametres()
{
  std::vector<std::string> tous;
  for (const std::vector<std::string>& l : MotsParSection())
    tous.insert(tous.end(), l.begin(), l.end());
  return tous;
}

bool ParaAlgoControle::Ouvre_une_section(const std::string& ligne)
{
  for (const char* nom : kNomsSections)
    if (Tient_section(ligne, nom))
      return true;
  return false;
}

void ParaAlgoControle::Lecture_paraAlgoControle(UtilLecture& entree)
{
  const int niveau = ParaGlob::NiveauImpression();
  if (niveau > 5)
    std::cout << " debut de la lecture des parametres " << std::endl;
  MotCle motCle(tab_Zero_string());
  while (!motCle.SimotCle(entree.ligne_filtree))
    entree.NouvelleDonnee();

  bool lu[8] = {false, false, false, false, false, false, false, false};
  bool max_essai_lu = false;
  while (Ouvre_une_section(entree.ligne_filtree))
  {
    for (int i = 0; i < 8; ++i)
    {
      if (!Tient_section(entree.ligne_filtree, kNomsSections[i]))
        continue;
      lu[i] = true;
      entree.NouvelleDonnee();
      switch (i)
      {
        case 0: Lecture_controle(entree, max_essai_lu); break;
        case 1: Lecture_systeme_lineaire(entree); break;
        case 2: Lecture_pilotage(entree); break;
        case 3: Lecture_dynamique(entree); break;
        case 4: Lecture_affichage(entree); break;
        case 5: Lecture_contact(entree); break;
        case 6: Lecture_energie(entree); break;
        default: Lecture_geometrique(entree); break;
      }
    }
  }

  static const char* const non_lus[8] = {
      "\n lecture des parametres de controle  ",
      "\n lecture des parametres pour le syteme lineaire  ",
      "\n ** lecture des parametres du pilotage de l'equilibre global **",
      "\n ** lecture des parametres parametres lies a la dynamique **",
      "\n ** lecture des parametres parametres lies a l'affichage **",
      "\n ** lecture des parametres parametres lies au contact **",
      "\n ** lecture des parametres parametres lies aux energies **",
      "\n ** lecture des parametres parametres lies aux calculs geometriques **"};
  static const char* const relus[8] = {
      "\n relecture de certains(s) parametre(s) de controle  ",
      "\n relecture de certains(s) parametre(s) pour le syteme lineaire  ",
      "\n ** relecture de certains(s) parametre(s) du pilotage de l'equilibre global **",
      "\n ** relecture de certains(s) parametre(s) lies a la dynamique **",
      "\n ** relecture de certains(s) parametre(s) lies a l'affichage **",
      "\n ** relecture de certains(s) parametre(s) lies au contact **",
      "\n ** relecture de certains(s) parametre(s) lies aux energies **",
      "\n ** relecture de certains(s) parametre(s) lies aux calculs geometriques **"};
  // -1 or 0: first reading of the command file; above 0: a secondary reading.
  const int etat = (ParaGlob::param != nullptr) ? ParaGlob::param->EtatDeLaLecturePointInfo() : 0;
  for (int i = 0; i < 8; ++i)
  {
    if (niveau > 3 && etat <= 0 && !lu[i])
      std::cout << non_lus[i] << "\n **** ATTENTION utilisation de TOUS les parametres par defaut !! "
                << std::flush;
    if (niveau > 0 && etat > 0 && lu[i])
      std::cout << relus[i] << std::flush;
  }
  // bounds of the step that no step can meet, at every print level
  {
    const VariablesTemps& tempo = Variables_de_temps();
    if (tempo.increment_maxi < tempo.increment_mini)
    {
      std::cout << "\n ***erreur en lecture des parametres de controle du temps: deltat maxi "
                << tempo.increment_maxi << " est inferieur eu deltat mini " << tempo.increment_mini;
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    if (tempo.increment_mini < 0.)
    {
      std::cout << "\n ***erreur en lecture des parametres de controle du temps: deltat mini est "
                   "negatif:  "
                << tempo.increment_mini;
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
  if (!max_essai_lu)
    max_essai_incre = maxincre;
  if (niveau > 3)
    std::cout << " \n fin de la lecture des parametres " << std::endl;
}

void ParaAlgoControle::Lecture_controle(UtilLecture& entree, bool& max_essai_lu)
{
  Valeurs val(entree, *this, "** lecture des parametres de controle **");
  MotCle motCle(tab_Zero_string());
  // a keyword the section does not have
  const auto Inconnu = [&val](const std::string& cle) {
    std::cout << "\n ** erreur en lecture de parametre de controle"
              << " d'algorithme, nom lu : " << cle;
    val.Erreur();
  };
  while (!motCle.SimotCle(entree.ligne_filtree))
  {
    const std::string cle = Mot(entree);
    if (!MotDeSection(0, cle))
      Inconnu(cle);
    else if (cle == "SAUVEGARDE")
    {
      const bool inter_temps = Contient(entree, "INTER_TEMPS");
      const bool inter_incre = Contient(entree, "INTER_INCREMENT");
      const bool dernier = Contient(entree, "DERNIER_CALCUL");
      if (dernier && (inter_temps || inter_incre))
      {
        const std::string attendu = inter_temps ? "INTER_TEMPS" : "INTER_INCREMENT";
        const std::string mot2 = Mot(entree);
        const std::string mot3 = Mot(entree);
        const std::string mot4 = Mot(entree);
        if (mot2 != attendu || mot4 != "DERNIER_CALCUL")
        {
          std::cout << "\n *** erreur on a lu : " << mot4 << ", au lieu de DERNIER_CALCUL "
                    << " ou alors on a lu : " << mot2 << ", au lieu de " << attendu << " !! "
                    << std::endl;
          Sortie(1);
        }
        double v = val.ReelDirect(cle, mot3);
        if (inter_incre)
          v = val.IntervalleIncrements(cle, v);
        cas_de_sauvegarde = inter_temps ? 5 : 4;
        sauvegarde = v;
      }
      else if (dernier)
      {
        Mot(entree);
        cas_de_sauvegarde = 3;
      }
      else if (inter_temps)
      {
        Mot(entree);
        sauvegarde = val.Reel(cle);
        cas_de_sauvegarde = 2;
      }
      else
      {
        if (inter_incre)
          Mot(entree);
        sauvegarde = val.IntervalleIncrements(cle, val.Reel(cle));
        cas_de_sauvegarde = 1;
      }
    }
    else if (cle == "DELTAt" || cle == "DELTAtMAXI" || cle == "DELTAtMINI")
    {
      double* coef = &coef_pas_critique_deltat;
      bool* dfc = &typeDFC_pas_critique_deltat;
      if (cle == "DELTAtMAXI")
      {
        coef = &coef_pas_critique_deltatmaxi;
        dfc = &typeDFC_pas_critique_deltatmaxi;
        deltatmaxi_lu = true;
      }
      else if (cle == "DELTAtMINI")
      {
        coef = &coef_pas_critique_deltatmini;
        dfc = &typeDFC_pas_critique_deltatmini;
      }
      if (Contient(entree, "COEF_PASCRITIQUE_DFC"))
      {
        *dfc = true;
        Mot(entree);
        *coef = val.Reel(cle, cle + " COEF_PASCRITIQUE_DFC ");
        if (cle != "DELTAtMINI" || *coef != coef_defaut_deltatmini)  // the default written by a model
          Coef_pas_critique_positif(val, cle + " COEF_PASCRITIQUE_DFC", *coef, cle != "DELTAt");
      }
      else if (Contient(entree, "COEF_PASCRITIQUE"))
      {
        *dfc = false;
        Mot(entree);
        *coef = val.Reel(cle, cle + " COEF_PASCRITIQUE ");
        if (cle != "DELTAtMINI" || *coef != coef_defaut_deltatmini)  // the default written by a model
          Coef_pas_critique_positif(val, cle + " COEF_PASCRITIQUE", *coef, cle != "DELTAt");
      }
      else if (cle == "DELTAt")
      {
        // a step that is not positive never advances the time: every increment would repeat
        // the same instant until the increment count runs out
        const double pas = val.Reel(cle);
        if (pas <= 0.)
        {
          std::cout << "\n ** erreur en lecture de DELTAt : le pas de temps doit etre strictement "
                       "positif, valeur lue : "
                    << pas << " ";
          val.Erreur();
        }
        Change_deltat(pas);
        ++nb_deltat_lus;
      }
      else if (cle == "DELTAtMAXI")
        Change_deltatmaxi(val.Reel(cle));
      else
        Change_deltatmini(val.Reel(cle, "DELTAtMINI  "));
      if (cle == "DELTAt")
      {
        force_deltat = Contient(entree, "FORCE_DELTAT_DU_.INFO");
        Mot_facultatif(entree, "FORCE_DELTAT_DU_.INFO");  // the option follows the value
      }
    }
    else if (cle == "ITERATIONS")
    {
      const bool bonne = nb_iter_pour_bonne_convergence == 0.25 * iterations;
      const bool mauvaise = nb_iter_pour_mauvaise_convergence == 0.5 * iterations;
      // no iteration: no increment can converge
      iterations = val.Compte(cle, 1, std::numeric_limits<int>::max(), AuDela::jamais);
      if (bonne)
        nb_iter_pour_bonne_convergence = static_cast<int>(0.25 * iterations);
      if (mauvaise)
        nb_iter_pour_mauvaise_convergence = static_cast<int>(0.5 * iterations);
    }
    else if (cle == "PRECISION")
    {
      // a tolerance that is not positive can never be met: every increment would be cut
      // until the tries run out
      const double p = val.Reel(cle);
      if (!(p > 0.))
      {
        std::cout << "\n ** erreur en lecture de PRECISION : la precision de la convergence doit etre "
                     "strictement positive, valeur lue : "
                  << p << " ";
        val.Erreur();
      }
      precision = p;
    }
    else if (cle == "PRECTEMPS")
    {
      Variables_de_temps().precision_temps = val.Reel(cle);
      tempo_specifique_algo.precision_temps = Variables_de_temps().precision_temps;
    }
    else if (cle == "MAX_PUISSANCE")
      max_puissance = val.Reel(cle);
    else if (cle == "NORME")
    {
      norme.nom1 = Mot(entree);
      bool correct = NormeConnue(norme.nom1);
      if (norme.nom1 == "fonction_nD:")
      {
        const std::string f = Mot(entree);
        if (f.empty())
          correct = false;  // the function name is compulsory
        else
          norme.nom2 = f;
      }
      else
        Mot_facultatif(entree, "_");  // the placeholder the command model writes for no function
      if (!correct)
      {
        std::cout << "\n ** erreur en lecture du type de norme pour le controle"
                  << " d'algorithme, nom lu : " << norme.nom1 << " " << norme.nom2 << " ";
        val.Erreur();
      }
    }
    else if (cle == "CINEMATIQUE")
      cinematique = val.OuiNon(cle);
    else if (cle == "CONV_FORCEE")
      conv_forcee = val.OuiNon(cle);
    else if (cle == "MULTIPLICATEUR")
      multiplicateur = val.Reel(cle);
    else if (cle == "TEMPSFIN")
    {
      // the time starts at 0: a negative end is reached before any increment
      const double fin = val.Reel(cle);
      if (fin < 0.)
      {
        std::cout << "\n ** erreur en lecture de TEMPSFIN : le temps final ne doit pas etre negatif, valeur lue : "
                  << fin << " ";
        val.Erreur();
      }
      Variables_de_temps().temps_fin = fin;
      tempo_specifique_algo.temps_fin = Variables_de_temps().temps_fin;
    }
    else if (cle == "MAXINCRE")
      maxincre = val.Compte(cle, 1, std::numeric_limits<int>::max(), AuDela::jamais);  // 0: no increment at all
    else if (cle == "MAX_ESSAI_INCRE")
    {
      max_essai_incre = val.Compte(cle, 1, std::numeric_limits<int>::max(), AuDela::jamais);  // 0: no try at all
      max_essai_lu = true;
    }
    else if (cle == "RESTART")
      restart = val.Compte(cle, 0, std::numeric_limits<int>::max(), AuDela::erreur, true);  // 0: no restart
    else if (cle == "LINE_SEARCH")
    {
      // the keyword switches line search on; the command model writes it with a 1
      line_search = true;
      Mot_facultatif(entree, "");
    }
    else if (cle == "VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR")
      var_charge_externe = val.OuiNon(cle);
    else if (cle == "VARIATION_JACOBIEN_SUR_RAIDEUR")
      var_jacobien = val.OuiNon(cle);
    else if (cle == "VARIATION_VITESSE_DEFORMATION_SUR_RAIDEUR")
      var_D = val.OuiNon(cle);
    else
      Inconnu(cle);
    val.Fin_enregistrement(cle);
    entree.NouvelleDonnee();
  }
}

void ParaAlgoControle::Lecture_systeme_lineaire(UtilLecture& entree)
{
  Valeurs val(entree, *this, "** lecture des parametres du systeme lineaire **");
  MotCle motCle(tab_Zero_string());
  // storage, method and preconditioner names: an unknown one is a reading error naming it
  const auto matrice = [](const std::string& m, Enum_matrice& v) {
    if (!Existe_Enum_matrice(m)) return false;
    v = Id_nom_matrice(m);
    return true;
  };
  const auto resolution = [](const std::string& m, Enum_type_resolution_matri& v) {
    if (!Existe_Enum_type_resolution_matri(m)) return false;
    v = Id_nom_resolution(m);
    return true;
  };
  const auto precond = [](const std::string& m, Enum_preconditionnement& v) {
    if (!Existe_Enum_preconditionnement(m)) return false;
    v = Id_nom_preconditionnement(m);
    return true;
  };
  const auto nom = [&val, &entree](const std::string& cle, const char* quoi, auto conv, auto& v) {
    std::string m;
    *entree.flot_donnee >> m;
    if (!conv(m, v))
    {
      std::cout << "\n ** erreur en lecture de " << cle << " : nom de " << quoi << " inconnu, mot lu : \"" << m
                << "\" ";
      val.Erreur();
    }
  };
  // integers of a list are read as the other integers: integer part of a real
  const auto entier = [&val](const std::string& cle, AuDela au_dela) {
    return [&val, cle, au_dela](const std::string& m, int& v) {
      double x = 0.;
      if (!NombreComplet(m, x) || !std::isfinite(x))
        return false;
      v = val.EnEntier(cle, x, au_dela);
      return true;
    };
  };
  const auto reel = [](const std::string& m, double& v) { return NombreComplet(m, v) && std::isfinite(v); };
  // a keyword the section does not have
  const auto Inconnu = [&val](const std::string& cle) {
    std::cout << "\n ** erreur en lecture de parametres"
              << " pour le système linéaire, nom lu : " << cle;
    val.Erreur();
  };
  while (!motCle.SimotCle(entree.ligne_filtree))
  {
    const std::string cle = Mot(entree);
    if (!MotDeSection(1, cle))
      Inconnu(cle);
    else if (cle == "TYPE_MATRICE")
    {
      nom(cle, "matrice", matrice, type_matrice);
      type_matrice_lu = true;
    }
    else if (cle == "SYMETRIE_MATRICE")
      symetrie_matrice = val.OuiNon(cle);
    else if (cle == "TYPE_RESOLUTION")
      nom(cle, "resolution", resolution, type_resolution);
    else if (cle == "TYPE_PRECONDITIONNEMENT")
      nom(cle, "preconditionnement", precond, type_preconditionnement);
    else if (cle == "NB_ITER_NONDIRECTE")
      nb_iter_nondirecte = val.Entier(cle, AuDela::jamais);
    else if (cle == "TOLERANCE")
      tolerance = val.Reel(cle);
    else if (cle == "NB_VECT_RESTART")
      nb_vect_restart = val.Entier(cle);
    else if (cle == "MATRICE_S_SECONDAIRE_S_")
      LireListe(entree, *this, type_matrice_secondaire, cle, "FIN_TYPE_MAT_SECONDAIRES_", matrice);
    else if (cle == "TYPE_RESOLUTION_S_SECONDAIRE_S_")
      LireListe(entree, *this, type_resolution_secondaire, cle, "FIN_TYPE_RESOLUTION_SECONDAIRES_",
                resolution);
    else if (cle == "TYPE_PRECONDITIONNEMENT_S_SECONDAIRE_S_")
      LireListe(entree, *this, type_preconditionnement_secondaire, cle,
                "FIN_TYPE_PRECONDITIONNEMENT_SECONDAIRES_", precond);
    else if (cle == "NB_ITER_NONDIRECTE_S_SECONDAIRE_S_")
      LireListe(entree, *this, nb_iter_nondirecte_secondaire, cle,
                "FIN_NB_ITER_NONDIRECTE_SECONDAIRES_", entier(cle, AuDela::jamais));
    else if (cle == "TOLERANCE_S_SECONDAIRE_S_")
      LireListe(entree, *this, tolerance_secondaire, cle, "FIN_TOLERANCE_SECONDAIRES_", reel);
    else if (cle == "NB_VECT_RESTART_S_SECONDAIRE_S_")
      LireListe(entree, *this, nb_vect_restart_secondaire, cle, "FIN_NB_VECT_RESTART_SECONDAIRES_",
                entier(cle, AuDela::erreur));
    else if (cle == "OPTIMISATION_POINTEURS_ASSEMBLAGE")
      optimisation_pointeur_assemblage = val.Entier(cle);
    else
      Inconnu(cle);
    val.Fin_enregistrement(cle, "apres la valeur du parametre");
    entree.NouvelleDonnee();
  }
  // the general band has one class, LAPACK's: BANDE_NON_SYMETRIQUE names it too, as the
  // switch to a non-symmetric assembly already makes it
  if (type_matrice == BANDE_NON_SYMETRIQUE) type_matrice = BANDE_NON_SYMETRIQUE_LAPACK;
  for (Enum_matrice& m : type_matrice_secondaire)
    if (m == BANDE_NON_SYMETRIQUE) m = BANDE_NON_SYMETRIQUE_LAPACK;
}

void ParaAlgoControle::Lecture_pilotage(UtilLecture& entree)
{
  Valeurs val(entree, *this, "** lecture des parametres du pilotage de l'equilibre global **");
  MotCle motCle(tab_Zero_string());
  // a keyword the section does not have
  const auto Inconnu = [&val](const std::string& cle) {
    std::cout << "\n ** erreur en lecture de parametres"
              << " pour le pilotage de l'equilibre global, nom lu : " << cle;
    val.Erreur();
  };
  while (!motCle.SimotCle(entree.ligne_filtree))
  {
    const std::string cle = Mot(entree);
    if (!MotDeSection(2, cle))
      Inconnu(cle);
    else if (cle == "FACTEUR_DIMINUTION")
    {
      // the step is divided by it after a failure: at most 1 the same failure is tried again
      const double f = val.Reel(cle);
      if (!(f > 1.))
      {
        std::cout << "\n ** erreur en lecture de FACTEUR_DIMINUTION : le facteur de diminution du pas apres un "
                     "echec doit etre strictement superieur a 1, valeur lue : "
                  << f << " ";
        val.Erreur();
      }
      facteur_diminution = f;
    }
    else if (cle == "FACTEUR_AUGMENTATION")
    {
      // the step is multiplied by it: a step that is not positive never advances the time
      const double f = val.Reel(cle);
      if (!(f > 0.))
      {
        std::cout << "\n ** erreur en lecture de FACTEUR_AUGMENTATION : le facteur d'augmentation du pas doit etre "
                     "strictement positif, valeur lue : "
                  << f << " ";
        val.Erreur();
      }
      facteur_augmentation = f;
    }
    else if (cle == "NB_BONNE_CONVERGENCE")
      nb_bonne_convergence = val.Entier(cle, AuDela::jamais);
    else if (cle == "FACT_DIM_EN_MAUVAISE_CONVERGENCE")
    {
      // the step is divided by it after a slow convergence: at most 1 it would grow or stay
      const double f = val.Reel(cle);
      if (!(f > 1.))
      {
        std::cout << "\n ** erreur en lecture de FACT_DIM_EN_MAUVAISE_CONVERGENCE : le facteur de diminution "
                     "du pas apres une mauvaise convergence doit etre strictement superieur a 1, valeur lue : "
                  << f << " ";
        val.Erreur();
      }
      fact_dim_en_mauvaiseConv = f;
    }
    else if (cle == "NB_ITER_POUR_BONNE_CONVERGENCE")
      nb_iter_pour_bonne_convergence = val.Entier(cle);
    else if (cle == "NB_ITER_POUR_MAUVAISE_CONVERGENCE")
      nb_iter_pour_mauvaise_convergence = val.Entier(cle);
    else if (cle == "INIT_COMP_TANGENT_SIMPLE")
      init_comp_tangent_simple = val.Entier(cle);
    else if (cle == "SUR_SOUS_RELAXATION")
      sur_sous_relaxation = val.Reel(cle);
    else if (cle == "NORME_MAXI_INCREMENT")
      norme_incre_max = val.Reel(cle);
    else if (cle == "NORME_MAXI_X_INCREMENT")
      norme_incre_X_max = val.Reel(cle);
    else if (cle == "NORME_MAXI_V_INCREMENT")
      norme_incre_V_max = val.Reel(cle);
    else if (cle == "MAXI_VARIATION_DDL_POUR_CONVERGENCE")
      varMaxiDdl = val.Reel(cle);
    else if (cle == "MINI_VARIATION_DDL_POUR_CONVERGENCE")
      varMiniDdl = val.Reel(cle);
    else if (cle == "NB_CYCLE_CONTROLE_RESIDU")
      nbCycleControleResidu = val.Entier(cle);
    else if (cle == "PLAGE_CONTROLE_RESIDU")
      plageControleResidu = val.Entier(cle);
    else if (cle == "INIT_INCRE_AVEC_PAS_PREC")
      initIncreAvecDeltaDdlPrec = val.Reel(cle);
    else if (cle == "CAS_JACOBIEN_NEGATIF")
      jabobien_negatif = val.Entier(cle);
    else if (cle == "VAR_MAXI_JACOBIEN")
      var_maxi_jacobien = val.Reel(cle);
    else if (cle == "CAS_PB_FCTND_CHARGE")
      cas_fctnD_charge = val.Entier(cle);
    else if (cle == "TYPE_DE_PILOTAGE")
      *entree.flot_donnee >> type_de_pilotage;
    else
      Inconnu(cle);
    val.Fin_enregistrement(cle, "apres la valeur du parametre");
    entree.NouvelleDonnee();
  }
}

void ParaAlgoControle::Lecture_dynamique(UtilLecture& entree)
{
  Valeurs val(entree, *this, "** lecture des donnees lie à la dynamique **");
  MotCle motCle(tab_Zero_string());
  // a keyword the section does not have
  const auto Inconnu = [&val](const std::string& cle) {
    std::cout << "\n ** erreur en lecture de parametres"
              << " pour les donnees lie à la dynamique, nom lu : " << cle;
    val.Erreur();
  };
  // a damping coefficient: a negative one feeds energy into the motion
  const auto Amortissement = [&val](const std::string& cle) {
    const double v = val.Reel(cle);
    if (v < 0.)
    {
      std::cout << "\n ** erreur en lecture de " << cle << " : un coefficient d'amortissement ne doit pas etre "
                << "negatif, valeur lue : " << v << " ";
      val.Erreur();
    }
    return v;
  };
  while (!motCle.SimotCle(entree.ligne_filtree))
  {
    const std::string cle = Mot(entree);
    if (!MotDeSection(3, cle))
      Inconnu(cle);
    else if (cle == "TYPE_CALCUL_MATRICE_MASSE")
    {
      const std::string nom = Mot(entree);
      if (nom == "MASSE_DIAG_COEF_EGAUX")
        type_calcul_masse = MASSE_DIAG_COEF_EGAUX;
      else if (nom == "MASSE_DIAG_COEF_VAR")
        type_calcul_masse = MASSE_DIAG_COEF_VAR;
      else if (nom == "MASSE_CONSISTANTE")
        type_calcul_masse = MASSE_CONSISTANTE;
      else
      {
        std::cout << "\n ** erreur en lecture de " << cle << " : type de matrice de masse inconnu, mot lu : \"" << nom
                  << "\" , valeurs possibles : MASSE_DIAG_COEF_EGAUX, MASSE_DIAG_COEF_VAR, MASSE_CONSISTANTE";
        val.Erreur();
      }
    }
    else if (cle == "LIMITATION_TEMPS_MAXI_STABLE")
      limitation_temps_maxi_stable = val.OuiNon(cle);
    else if (cle == "AMORTISSEMENT_VISCOSITE_ARTIFICIELLE")
    {
      amort_visco_arti = val.Entier(cle);
      // the balance of Bonelli's scheme has no damping force
      if (amort_visco_arti != 0 && ParaGlob::param != nullptr &&
          ParaGlob::param->TypeCalcul_maitre() == dynamique_explicite_bonelli)
      {
        std::cout << "\n ** erreur en lecture de " << cle << " : le calcul dynamique_explicite_bonelli ne prend pas"
                  << " en compte l'amortissement numerique, valeur lue : " << amort_visco_arti
                  << " , seule la valeur 0 est possible";
        val.Erreur();
      }
      // nor has the static calculation with contact any viscous force
      if (amort_visco_arti != 0 && ParaGlob::param != nullptr &&
          ParaGlob::param->TypeCalcul_maitre() == non_dynamique_avec_contact)
      {
        std::cout << "\n ** erreur en lecture de " << cle << " : le calcul non_dyna_contact ne prend pas"
                  << " en compte l'amortissement numerique, valeur lue : " << amort_visco_arti
                  << " , seule la valeur 0 est possible (non_dynamique le prend en compte)";
        val.Erreur();
      }
      lieu_amort_visco_arti = "fichier " + entree.Nom_fichier_courant() + " ligne " +
                              std::to_string(entree.Numero_ligne_courante());
    }
    else if (cle == "VISCOSITE_ARTIFICIELLE")
      visco_arti = Amortissement(cle);
    else if (cle == "MAXI_C_EN_FONCTION_M")
      maxi_C_en_fonction_M = Amortissement(cle);
    else if (cle == "COEFFICIENT_DE_RAYLEIGH_POUR_LA_MASSE")
      coef_rayleigh_masse = Amortissement(cle);
    else if (cle == "COEFFICIENT_DE_RAYLEIGH_POUR_LA_RAIDEUR")
      coef_rayleigh_raideur = Amortissement(cle);
    else if (cle == "BULK_VISCOSITY")
      bulk_viscosity = val.Entier(cle);
    else if (cle == "COEFF_TRACE")
      c_Tracebulk = Amortissement(cle);
    else if (cle == "COEFF_CARRE_TRACE")
      c_Trace2bulk = Amortissement(cle);
    else
      Inconnu(cle);
    val.Fin_enregistrement(cle, "apres la valeur du parametre");
    entree.NouvelleDonnee();
  }
}

void ParaAlgoControle::Lecture_affichage(UtilLecture& entree)
{
  Valeurs val(entree, *this, "** lecture des parametres des parametres d'affichage **");
  MotCle motCle(tab_Zero_string());
  // a keyword the section does not have
  const auto Inconnu = [&val](const std::string& cle) {
    std::cout << "\n ** erreur en lecture des parametres d'affichage" << cle;
    val.Erreur();
  };
  while (!motCle.SimotCle(entree.ligne_filtree))
  {
    const std::string cle = Mot(entree);
    if (!MotDeSection(4, cle))
      Inconnu(cle);
    else if (cle == "FREQUENCE_AFFICHAGE_INCREMENT")
      frequence_affichage_increment = val.Entier(cle, AuDela::jamais);
    else if (cle == "FREQUENCE_AFFICHAGE_ITERATION")
      frequence_affichage_iteration = val.Entier(cle, AuDela::jamais);
    else if (cle == "FREQUENCE_SORTIE_FIL_DU_CALCUL")
    {
      if (Contient(entree, "INTER_TEMPS"))
      {
        Mot(entree);
        sortie_fil_calcul = val.Reel(cle);
        cas_de_sortie_fil_calcul = 2;
      }
      else if (Contient(entree, "DERNIER_CALCUL"))
      {
        Mot(entree);
        sortie_fil_calcul = 1000000.;
        cas_de_sortie_fil_calcul = 3;
      }
      else
      {
        const double v = val.IntervalleIncrements(cle, val.Reel(cle));
        sortie_fil_calcul = (v > 0.) ? v : -1000000.;
        cas_de_sortie_fil_calcul = 1;
      }
    }
    // a double has 17 significant digits: beyond a few more, a precision only costs memory
    else if (cle == "NB_CHIFFRE_POUR_DOUBLE_CALCUL")
      nb_diggit_double_calcul = val.Compte(cle, 1, kChiffresMaxi);
    else if (cle == "NB_CHIFFRE_POUR_DOUBLE_GRAPHIQUE")
      nb_diggit_double_graphique = val.Compte(cle, 1, kChiffresMaxi);
    else if (cle == "NB_CHIFFRE_POUR_DOUBLE_ECRAN")
      nb_diggit_double_ecran = val.Compte(cle, 1, kChiffresMaxi);
    else
      Inconnu(cle);
    val.Fin_enregistrement(cle, "apres la valeur du parametre");
    entree.NouvelleDonnee();
  }
}

void ParaAlgoControle::Lecture_contact(UtilLecture& entree)
{
  Valeurs val(entree, *this, "** lecture des parametres des parametres de contact **");
  MotCle motCle(tab_Zero_string());
  // Name of a function: compulsory, since a record holds no empty word.
  const auto nom_fonction = [&](const std::string& cle) {
    const std::string nom = Mot(entree);
    if (nom.empty())
    {
      std::cout << "\n ** erreur en lecture des parametres de contact: " << cle
                << " : nom de fonction nD manquant ";
      val.Erreur();
    }
    return nom;
  };
  // A real given as a value or through a function (sentinel -tresgrand meanwhile).
  const auto reel_ou_fonction = [&](const std::string& cle, const char* mot_fct, bool absolu,
                                    double& v, std::string& fct) {
    if (Contient(entree, mot_fct))
    {
      Mot(entree);
      fct = nom_fonction(cle);
      v = -ConstMath::tresgrand;
    }
    else
    {
      v = val.Reel(cle);
      if (absolu)
        v = std::fabs(v);
      fct = "_";
    }
  };
  // A comment level given as a value or through a function (sentinel -1 meanwhile).
  const auto niveau_ou_fonction = [&](const std::string& cle, const char* mot_fct, int& v,
                                      std::string& fct) {
    if (Contient(entree, mot_fct))
    {
      Mot(entree);
      fct = nom_fonction(cle);
      v = -1;
    }
    else
    {
      v = val.Entier(cle);
      fct = "_";
    }
  };
  // a keyword the section does not have
  const auto Inconnu = [&val](const std::string& cle) {
    std::cout << "\n ** erreur en lecture des parametres de contact: " << cle;
    val.Erreur();
  };
  while (!motCle.SimotCle(entree.ligne_filtree))
  {
    const std::string cle = Mot(entree);
    if (!MotDeSection(5, cle))
      Inconnu(cle);
    else if (cle == "PRECISION_POINT_INTERNE_DEBUT")
      prec_pt_int_deb = val.Reel(cle);
    else if (cle == "FACT_POUR_RAYON_ACCOSTAGE")
      factPourRayonAccostage = val.Reel(cle);
    else if (cle == "DISTANCE_MAXI_AU_PT_PROJETE")
    {
      // no projected point is ever near enough: no contact would be found
      const double d = val.Reel(cle);
      if (!(d > 0.))
      {
        std::cout << "\n ** erreur en lecture de DISTANCE_MAXI_AU_PT_PROJETE : la distance doit etre "
                     "strictement positive, valeur lue : "
                  << d << " ";
        val.Erreur();
      }
      distanceMaxiAuPtProjete = d;
    }
    else if (cle == "PRECISION_BOITE_PRELOCALISATION")
      extra_boite_prelocalisation = val.Reel(cle);
    else if (cle == "MINI_EXTRA_BOITE_PRELOCALISATION")
      mini_extra_boite_prelocalisation = val.Reel(cle);
    else if (cle == "AJOUT_EXTRA_BOITE_PRELOCALISATION")
      ajout_extra_boite_prelocalisation = val.Reel(cle);
    else if (cle == "CONTACT_TYPE")
    {
      // another code would make contact elements that carry nothing
      // a fraction is no code: its integer part would switch contact off or change its kind
      const double v = val.Reel(cle);
      if (!(v == std::trunc(v) && v >= 0. && v <= 4.))
      {
        std::cout << "\n ** erreur en lecture de CONTACT_TYPE : type de contact inconnu, valeur lue : " << Texte(v)
                  << " , valeurs possibles : 0 (pas de contact), 1, 2, 3 ou 4";
        val.Erreur();
      }
      const int t = static_cast<int>(v);
      const EnumTypeCalcul calcul =
          ParaGlob::param != nullptr ? ParaGlob::param->TypeCalcul_maitre() : aucun_TYPE_de_CALCUL;
      // refused at reading, so that a further part cannot switch it on past the check of
      // the scheme's start; first, so that no other message advises a type it refuses too
      if (t != 0 && Contact_refuse(calcul))
      {
        std::cout << "\n ** erreur en lecture de CONTACT_TYPE : le contact n'est pas disponible pour le calcul "
                  << Nom_TypeCalcul(calcul) << " , qui ne prend en compte ni le contact ni les conditions lineaires"
                  << " (CONTACT_TYPE doit etre 0) ";
        val.Erreur();
      }
      // type 4 reads the internal force of its slave nodes, which only the static
      // calculations pass to the nodes: elsewhere it would stop at its first contact
      else if (t == 4 && calcul != combiner && Evolution_temporelle_du_calcul(calcul) == DYNAMIQUE)
      {
        std::cout << "\n ** erreur en lecture de CONTACT_TYPE : le type de contact 4 n'est pas disponible pour le calcul "
                  << Nom_TypeCalcul(calcul) << " , seulement pour non_dynamique et non_dyna_contact ; "
                  << "prendre le type 2 (penalisation) ";
        val.Erreur();
      }
      // types 1 and 3 tie the slave's unknowns to the face's in the mass of the four
      // explicit schemes, whose storage (lumped, or the band of the mesh) has no room for it
      else if ((t == 1 || t == 3) && Contact_par_conditions_refuse(calcul))
      {
        std::cout << "\n ** erreur en lecture de CONTACT_TYPE : le type de contact " << t
                  << " n'est pas disponible pour le calcul " << Nom_TypeCalcul(calcul)
                  << " ; prendre le type 2 (penalisation) ";
        val.Erreur();
      }
      contact_type = t;
      lieu_contact_type = "fichier " + entree.Nom_fichier_courant() + " ligne " +
                          std::to_string(entree.Numero_ligne_courante());
    }
    else if (cle == "FCT_ND_BASCUL_CONTACT_TYPE_4")
      fct_nD_bascul_contact_type_4 = nom_fonction(cle);
    else if (cle == "PENALISATION_PENETRATION")
    {
      reel_ou_fonction(cle, "FCT_ND_PENALISATION_PENETRATION", false, penalisationPenetration,
                       fct_nD_penalisationPenetration);
      // a factor that is not positive pulls the slave nodes into the master, or holds nothing
      if (fct_nD_penalisationPenetration == "_" && !(penalisationPenetration > 0.))
      {
        std::cout << "\n ** erreur en lecture de PENALISATION_PENETRATION : le facteur de penalisation doit etre "
                     "strictement positif, valeur lue : "
                  << penalisationPenetration << " ";
        val.Erreur();
      }
    }
    else if (cle == "TYPE_PENALISATION_PENETRATION")
      typePenalisationPenetration = val.Entier(cle);
    else if (cle == "PENETRATION_CONTACT_MAXI")
    {
      reel_ou_fonction(cle, "FCT_ND_PENETRATION_CONTACT_MAXI", true, penetration_contact_maxi,
                       fct_nD_penetration_contact_maxi);
      penetration_contact_maxi_lue = true;
    }
    else if (cle == "PENETRATION_BORNE_REGULARISATION")
      reel_ou_fonction(cle, "FCT_ND_PENETRATION_BORNE_REGULARISATION", true,
                       penetration_borne_regularisation, fct_nD_penetration_borne_regularisation);
    else if (cle == "FORCE_CONTACT_NOEUD_MAXI")
      reel_ou_fonction(cle, "FCT_ND_FORCE_CONTACT_NOEUD_MAXI", true, force_contact_noeud_maxi,
                       fct_nD_force_contact_noeud_maxi);
    else if (cle == "PENALISATION_TANGENTIELLE")
    {
      reel_ou_fonction(cle, "FCT_ND_PENALISATION_TANGENTIELLE", false, penalisationTangentielle,
                       fct_nD_penalisationTangentielle);
      // a negative factor pushes a sticking node along its slip instead of holding it
      if (fct_nD_penalisationTangentielle == "_" && !(penalisationTangentielle >= 0.))
      {
        std::cout << "\n ** erreur en lecture de PENALISATION_TANGENTIELLE : le facteur de penalisation ne doit pas "
                     "etre negatif, valeur lue : "
                  << penalisationTangentielle << " ";
        val.Erreur();
      }
    }
    else if (cle == "TYPE_PENALISATION_TANGENTIELLE")
      typePenalisationTangentielle = val.Entier(cle);
    else if (cle == "TANGENTIELLE_CONTACT_MAXI")
    {
      reel_ou_fonction(cle, "FCT_ND_TANGENTIELLE_CONTACT_MAXI", true, tangentielle_contact_maxi,
                       fct_nD_tangentielle_contact_maxi);
      tangentielle_contact_maxi_lue = true;
    }
    else if (cle == "TANGENTIELLE_BORNE_REGULARISATION")
      reel_ou_fonction(cle, "FCT_ND_TANGENTIELLE_BORNE_REGULARISATION", true,
                       tangentielle_borne_regularisation, fct_nD_tangentielle_borne_regularisation);
    else if (cle == "FORCE_TANGENTIELLE_NOEUD_MAXI")
      reel_ou_fonction(cle, "FCT_ND_FORCE_TANGENTIELLE_NOEUD_MAXI", true,
                       force_tangentielle_noeud_maxi, fct_nD_force_tangentielle_noeud_maxi);
    else if (cle == "PRECISION_PT_SUR_FRONTIERE")
    {
      prec_pt_sur_frontiere = val.Reel(cle);
      prec_pt_sur_frontiere_lue = true;
    }
    else if (cle == "NB_BOUCLE_NEWTON_SUR_POSITION_FRONTIERE")
      nb_boucle_newton_position_frontiere = val.Entier(cle, AuDela::jamais);
    else if (cle == "NB_DECOLLEMENT_MAXI")
      nbDecolAutorise = val.Entier(cle, AuDela::jamais);
    else if (cle == "TYPE_DE_DECOLLEMENT")
      typeDeDecolement = val.Entier(cle);
    else if (cle == "NB_MOY_GLISSANT")
      nb_glissant = val.Entier(cle);
    else if (cle == "NB_CHANGE_FRONTIERE_MAX")
      nb_change_frontiere_max = val.Entier(cle, AuDela::jamais);
    else if (cle == "NIVEAU_COMMENTAIRE_LESCONTACTS")
      niveau_ou_fonction(cle, "FCT_ND_NIVEAU_COMMENTAIRE_LESCONTACTS",
                         niveau_commentaire_lescontacts, fct_niveau_commentaire_lescontacts);
    else if (cle == "NIVEAU_COMMENTAIRE_CONTACT")
      niveau_ou_fonction(cle, "FCT_ND_NIVEAU_COMMENTAIRE_CONTACT", niveau_commentaire_contact,
                         fct_niveau_commentaire_contact);
    else if (cle == "OPTIMISATION_NUMEROTATION")
      optimisation_numerotation = val.Entier(cle);
    else
      Inconnu(cle);
    val.Fin_enregistrement(cle, "apres la valeur du parametre");
    entree.NouvelleDonnee();
  }
}

void ParaAlgoControle::Lecture_energie(UtilLecture& entree)
{
  Valeurs val(entree, *this, "** lecture des parametres des parametres sur l'energie **");
  MotCle motCle(tab_Zero_string());
  // a keyword the section does not have
  const auto Inconnu = [&val](const std::string& cle) {
    std::cout << "\n ** erreur en lecture des parametres sur l'energie" << cle;
    val.Erreur();
  };
  while (!motCle.SimotCle(entree.ligne_filtree))
  {
    const std::string cle = Mot(entree);
    if (!MotDeSection(6, cle))
      Inconnu(cle);
    else if (cle == "CALCUL_ENERGIE")
    {
      double inutile = 0.;
      *entree.flot_donnee >> inutile;
      std::cout << "\n warning CALCUL_ENERGIE est un parametre obsolete, le calcul est maintenant "
                   "systematique "
                << std::endl;
    }
    else if (cle == "NB_INCR_CAL_ENERG")
      nb_incr_cal_ener = val.Entier(cle, AuDela::jamais);
    else if (cle == "AFFICHE_INCR_ENERGIE")
      affiche_incr_energie = val.OuiNon(cle);
    else
      Inconnu(cle);
    val.Fin_enregistrement(cle, "apres la valeur du parametre");
    entree.NouvelleDonnee();
  }
}

void ParaAlgoControle::Lecture_geometrique(UtilLecture& entree)
{
  Valeurs val(entree, *this, "** lecture des parametres des calculs geometriques **");
  MotCle motCle(tab_Zero_string());
  // a keyword the section does not have
  const auto Inconnu = [&val](const std::string& cle) {
    std::cout << "\n ** erreur en lecture des parametres de calculs geometrique: mot cle "
                 "inconnu : "
              << cle;
    val.Erreur();
  };
  while (!motCle.SimotCle(entree.ligne_filtree))
  {
    const std::string cle = Mot(entree);
    if (!MotDeSection(7, cle))
      Inconnu(cle);
    else if (cle == "POINT_INTERNE_DELTA_THETAI_MAXI")
      point_interne_delta_thetai_maxi = val.Reel(cle);
    else if (cle == "POINT_INTERNE_PREC_THETAI_INTERNE")
      point_interne_prec_thetai_interne = val.Reel(cle);
    else if (cle == "POINT_INTERNE_NB_BOUCLE_SUR_DELTA_THETAI")
      point_interne_nb_boucle_sur_delta_thetai = val.Entier(cle, AuDela::jamais);
    else if (cle == "POINT_INTERNE_NB_EXTERNE")
      point_interne_nb_externe = val.Entier(cle, AuDela::jamais);
    else if (cle == "CAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF")
      cal_vol_total_entre_surface_et_plans_ref = val.OuiNon(cle);
    else if (cle == "RATIO_MAXI_JACOMEMBRANE_JACOPTI")
      ratio_maxi_jacoMembrane_jacoPti = val.Reel(cle);
    else if (cle == "TYPE_CALNUM_INVERSION_METRIQUE")
      *entree.flot_donnee >> type_calnum_inversion_metrique;
    else
      Inconnu(cle);
    val.Fin_enregistrement(cle, "apres la valeur du parametre");
    entree.NouvelleDonnee();
  }
}
