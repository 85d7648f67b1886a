// Restart record of the control parameters.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>

#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"

namespace
{
// Label, count, then each element after a blank; nothing for an empty list.
template <class T>
void EcritListe(std::ostream& sort, const char* label, const std::list<T>& liste)
{
  // Nothing is written for an empty list, so the reader cannot expect a fixed number of lists: it
  // needs the closing word of the block to know where they stop.
  if (liste.empty())
    return;
  // The count tells LitListe how many words to take: a list holding 40 and 60 is written as its
  // label and 2, then " 40 60" on the next line. The label passed in must end with a blank, or
  // label and count would merge into one word.
  sort << label << liste.size() << " \n";
  for (const T& x : liste)
    sort << " " << x;
  // Separates the last element from the next label, which would otherwise be glued to it.
  sort << "\n";
}

// Common ending of the error messages of this reading, giving the method where the run stopped.
const char* const kOu = "\n ParaAlgoControle::Lecture_base_info_Para(.. ";

// The whole word as a T, finite for a real.
template <class T>
bool Nombre(const std::string& mot, T& val)
{
  // The conversion works on a copy of the word, so a refused word leaves the state of the record's
  // stream untouched. On a refusal val may already have been changed, so a caller must not use it
  // after false.
  std::istringstream flot(mot);
  // A new string stream takes the global locale. The classic one fixes the decimal point and
  // excludes digit grouping, whatever locale the program has set.
  flot.imbue(std::locale::classic());
  // Two refusals: the word does not start with a T or is out of its range, or something is left
  // after the number. For an int, "12" passes, while "12abc" and "3.5" fail because "abc" and ".5"
  // remain. An empty word fails at the extraction.
  if (!(flot >> val) || flot.peek() != std::char_traits<char>::eof())
    return false;
  // Refuses an infinite or undefined real, should the library accept such a word as a number. For
  // an integer the test is true.
  return std::isfinite(static_cast<double>(val));
}

// Stops the run on an item of the record that could not be read.
[[noreturn]] void ErreurItem(const std::string& label)
{
  // The label is the one given by the caller, not the word found in the record, so the message
  // names the item that was expected at this place. The endl flushes the message before the run is
  // stopped.
  std::cout << "\n erreur en lecture des parametres de controle: lecture impossible de " << label
            << ", enregistrement incomplet ou valeur incorrecte " << kOu << std::endl;
  // Callers go on as if the item were good once their test has passed, and the function is
  // declared noreturn: Sortie must not come back here.
  Sortie(1);
}

// The items of the record, each one tested as soon as it is read: a failed read stops the
// run naming the label of the item, instead of leaving every later parameter as it was.
class Items
{
 public:
  // Keeps a reference and no copy, so the stream must outlive this object. Both share one reading
  // position, which lets Lecture_base_info_Para alternate between it, LitListe and the time
  // parameters' own reading.
  explicit Items(std::istream& ent) : ent_(ent) {}
  // A word that is not compared (section header, opening text).
  void Mot(const char* nom)
  {
    // Takes exactly one word, so a section header must not contain a blank. The name passed in
    // serves the error message; the word read is dropped.
    std::string mot;
    ent_ >> mot;
    Verifie(nom);
  }
  // A label, then its value: a number must fill its whole word.
  template <class T>
  void Val(const char* label, T& val)
  {
    // The label is consumed but not compared with the expected one. It is therefore the order of
    // the calls, identical to the order of writing, that ties a value to its parameter: an item
    // added or moved on one side must be added or moved on the other.
    std::string mot;
    ent_ >> mot;
    // The branch is chosen at compile time, so a type without numeric conversion never meets
    // Nombre.
    if constexpr (std::is_arithmetic_v<T>)
    {
      // A number is taken as a whole word first. Reading "3.7" directly into an int would give 3
      // and leave ".7" to be taken as the next label, shifting all that follows; here the word is
      // refused at its own item.
      std::string valeur;
      ent_ >> valeur;
      // The stream is tested before the conversion, so a missing word is caught as well as a bad
      // one.
      if (!ent_ || !Nombre(valeur, val))
        ErreurItem(label);
    }
    else
      ent_ >> val;
    // Covers the label and the values read by their own stream input, such as norme or a string. A
    // string takes one word, so a name containing a blank would shift the following items.
    Verifie(label);
  }
  // A label, then the name of an enumeration, converted by the stream input of its type.
  template <class E>
  void Enum(const char* label, E& val)
  {
    // The name is taken as one word, so the writing side must give each value of the enumeration a
    // name without blanks.
    std::string mot, nom;
    ent_ >> mot >> nom;
    // Tested before the conversion, so the stream input of the enumeration is not called on a word
    // that could not be read.
    Verifie(label);
    // A separate stream holding just this word keeps the conversion from consuming anything more
    // of the record.
    std::istringstream flot(nom);
    flot >> val;
  }
  // A label and its value, then the label of the function and its name.
  void AvecFonction(const char* label, double& val, const char* label_fct, std::string& fct)
  {
    // Reads four words, for example a label, 1000, a function label and a function name. The
    // number goes through the strict numeric branch of Val and the name through the string one,
    // and each failure is reported under its own label.
    Val(label, val);
    Val(label_fct, fct);
  }
  // The test fails on a read error but not on the mere end of file, so the last word of the record
  // is accepted even when nothing follows it. It is public because the time parameters read the
  // stream themselves and are checked from outside.
  void Verifie(const char* nom) const
  {
    if (!ent_)
      ErreurItem(nom);
  }

 private:
  // Shared with the caller and never owned.
  std::istream& ent_;
};

// A list comes from a single record of the command file (at most 2499 characters), which
// never holds more than 1250 words.
const int kTailleMaxiListe = 1250;

// Count then that many words, converted by conv (false: refused); replaces the list.
template <class T, class Conv>
void LitListe(std::istream& ent, const std::string& label, std::list<T>& liste, Conv conv)
{
  // The count is first kept as text so that the message can show what was found, even when it is
  // not a number.
  std::string taille;
  ent >> taille;
  int n = 0;
  // The bound comes from the line length: 1250 words of one character with 1249 blanks between
  // them make 2499 characters. It stops a damaged count before it starts a huge loop. A count of 0
  // is accepted and gives an empty list, though EcritListe does not write one.
  if (!ent || !Nombre(taille, n) || n < 0 || n > kTailleMaxiListe)
  {
    std::cout << "\n erreur en lecture des listes pour matrices secondaires: taille incorrecte "
              << taille << " pour " << label << kOu << std::endl;
    Sortie(1);
  }
  // The elements gather in a local list, so the parameter keeps its former content until the whole
  // list has been read.
  std::list<T> lue;
  for (int i = 1; i <= n; ++i)
  {
    std::string mot;
    ent >> mot;
    T val;
    // A missing word and a refused one end the same way; the message gives the rank, counted from
    // 1, and the text of the element. The stream is tested first, so conv is not called without a
    // word.
    if (!ent || !conv(mot, val))
      ErreurItem(label + " (element " + std::to_string(i) + ": \"" + mot + "\")");
    lue.push_back(val);
  }
  // Exchanges the contents without copying the elements; the former ones are destroyed with the
  // local list. The new list thus replaces the old one and is not appended to it.
  liste.swap(lue);
}
}  // namespace

// Writes the record that Lecture_base_info_Para reads back with the same cas: 1 for all the
// parameters, 2 for the time parameters alone. Another value writes just the line end below.
void ParaAlgoControle::Ecriture_base_info_Para(std::ostream& sort, const int cas) const
{
  // This line end separates the record from what precedes it, and reading by words skips it.
  sort << "\n";
  if (cas == 2)
  {
    // The short form has no section header; the reader goes directly to the time parameters in the
    // same way.
    tempo_specifique_algo.Ecriture_base_info_temps(sort, 2);
    return;
  }
  if (cas != 1)
    return;
  // The exact-equality markers (DELTAt coefficients, function sentinels) need every digit.
  sort.precision(std::max(17, ParaGlob::NbdigdoCA()));
  // From here on each item is a label without blanks, then its value, because the reader takes one
  // word for the label: hence "maxi_d'iteration_pour_converger" and not the wording of the
  // display. The order is a contract with the calls of Lecture_base_info_Para.
  sort << "PARAMETRES_DU_CALCUL_:\n"
       << "frequence_de_sauvegarde " << sauvegarde << "\n"
       << "casDeGestion_de_sauvegarde " << cas_de_sauvegarde << "\n"
       << "force_deltat_du_point_info " << force_deltat << "\n"
       << "coef_pas_critique_deltatmaxi " << coef_pas_critique_deltatmaxi << "\n"
       << "coef_pas_critique_deltatmini " << coef_pas_critique_deltatmini << "\n"
       << "typeDFC_pas_critique_deltatmaxi " << typeDFC_pas_critique_deltatmaxi << "\n"
       << "typeDFC_pas_critique_deltatmini " << typeDFC_pas_critique_deltatmini << "\n"
       << "maxi_d'iteration_pour_converger " << iterations << "\n"
       << "precision_de_la_convergence " << precision << "\n"
       << "type_de_norme_de_convergence " << norme << "\n"
       << "cinematique_sur_l'increment " << cinematique << "\n"
       << "convergence_forcee " << conv_forcee << "\n"
       << "multiplicateur_de_la_charge " << multiplicateur << "\n"
       << "coef_pas_critique_deltat " << coef_pas_critique_deltat << "\n"
       << "typeDFC_pas_critique_deltat " << typeDFC_pas_critique_deltat << "\n"
       << "maximum_d'increment_de_temps " << maxincre << "\n"
       << "maximum_d'essai_d'increment_de_temps " << max_essai_incre << "\n"
       << "increment_de_redemarage_de_calcul " << restart << "\n"
       << "maximum_de_puissance " << max_puissance << "\n"
       << "utilisation_du_line_search  " << line_search << "\n"
       << "var_charge_externe  " << var_charge_externe << "\n"
       << "var_jacobien  " << var_jacobien << "\n"
       << "var_D  " << var_D << "\n";
  // The time parameters write themselves in the middle of the record, and the reader calls their
  // reading at the same place.
  tempo_specifique_algo.Ecriture_base_info_temps(sort, 1);
  // Set again because the stream has just been in the hands of another object, which may have
  // chosen its own precision. With 12 digits asked for globally the result is 17, with 20 it is
  // 20; 17 significant digits are enough to restore a usual 64-bit double exactly.
  sort.precision(std::max(17, ParaGlob::NbdigdoCA()));

  // The three kinds are written as names, which the reader converts back through Enum; each must
  // stay a single word.
  sort << "PARAMETRES_SYSTEM_LINEAIRE_:\n"
       << "type_de_matrice " << type_matrice << "\n"
       << "symetrie_matrice " << symetrie_matrice << "\n"
       << "type_de_resolution " << type_resolution << "\n"
       << "type_de_preconditionnement " << type_preconditionnement << "\n"
       << "nombre_iteration_non_directe " << nb_iter_nondirecte << "\n"
       << "tolerance_resol_non_directe " << tolerance << "\n"
       << "nb_vecteur_restart " << nb_vect_restart << "\n";
  // Opens the block of lists. This word and the closing one frame a variable content, since
  // between none and six lists may be present.
  sort << " liste_pour_matrice_secondaire_ \n ";
  // The order of these six lists is free, as the reader picks the list from the label. In return
  // the labels must match its comparisons exactly, colon included.
  EcritListe(sort, "type_matrice_secondaire(s)_taille: ", type_matrice_secondaire);
  EcritListe(sort, "type_resolution_secondaire(s)_taille: ", type_resolution_secondaire);
  EcritListe(sort, "type_preconditionnement_secondaire(s)_taille: ", type_preconditionnement_secondaire);
  EcritListe(sort, "nb_iter_nondirecte_secondaire(s)_taille: ", nb_iter_nondirecte_secondaire);
  EcritListe(sort, "tolerance_secondaire(s)_taille: ", tolerance_secondaire);
  EcritListe(sort, "nb_vect_restart_secondaire(s)_taille: ", nb_vect_restart_secondaire);
  // Without this closing word the reader would take the next item for a list label and stop the
  // run.
  sort << " fin_liste_pour_matrice_secondaire_ \n ";
  sort << "OPTIMISATION_POINTEURS_ASSEMBLAGE " << optimisation_pointeur_assemblage << "\n";

  // Back to the fixed order of items. Nom_TypePilotage gives the name that the reader hands to the
  // stream input of the enumeration.
  sort << "PARAMETRES_PILOTAGE_EQUILIBRE_GLOBAL:\n"
       << "typ_de_pilotage " << Nom_TypePilotage(type_de_pilotage) << "\n"
       << "facteur_diminution " << facteur_diminution << "\n"
       << "facteur_augmentation " << facteur_augmentation << "\n"
       << "nb_bonne_convergence " << nb_bonne_convergence << "\n"
       << "fact_dim_en_mauvaiseConv " << fact_dim_en_mauvaiseConv << "\n"
       << "nb_iter_pour_bonne_convergence " << nb_iter_pour_bonne_convergence << "\n"
       << "nb_iter_pour_mauvaise_convergence " << nb_iter_pour_mauvaise_convergence << "\n"
       << "init_comp_tangent_simple " << init_comp_tangent_simple << "\n"
       << "sur_sous_relaxation " << sur_sous_relaxation << "\n"
       << "norme_maxi_increment " << norme_incre_max << "\n"
       << "norme_maxi_X_increment " << norme_incre_X_max << "\n"
       << "norme_maxi_V_increment " << norme_incre_V_max << "\n"
       << "maxi_variation_ddl_pour_convergence " << varMaxiDdl << "\n"
       << "mini_variation_ddl_pour_convergence " << varMiniDdl << "\n"
       << "nb_cycle_controle_residu " << nbCycleControleResidu << "\n"
       << "plage_controle_residu " << plageControleResidu << "\n"
       << "init_incre_avec_pas_prec " << initIncreAvecDeltaDdlPrec << "\n"
       << "jabobien_negatif " << jabobien_negatif << "\n"
       << "var_maxi_jacobien " << var_maxi_jacobien << "\n"
       << "cas_fctnD_charge " << cas_fctnD_charge << "\n";

  // The type of mass calculation is an enumeration, read back through Enum; the other items of the
  // section go through Val.
  sort << "PARAMETRES_DEDIES_DYNAMIQUE:\n"
       << "type_calcul_masse " << type_calcul_masse << "\n"
       << "limitation_temps_maxi_stable " << limitation_temps_maxi_stable << "\n"
       << "amorti_visco_artificielle " << amort_visco_arti << "\n"
       << "coeff_visco_artificielle " << visco_arti << "\n"
       << "maxi_C_en_fonction_M " << maxi_C_en_fonction_M << "\n"
       << "coeff_rayleigh_masse " << coef_rayleigh_masse << "\n"
       << "coeff_rayleigh_raideur " << coef_rayleigh_raideur << "\n"
       << "bulk_viscosity " << bulk_viscosity << "\n"
       << "c_Tracebulk " << c_Tracebulk << "\n"
       << "c_Trace2bulk " << c_Trace2bulk << "\n";

  // The digit counts written here are parameters like the others; the precision of this record
  // does not depend on them directly.
  sort << "PARAMETRES_AFFICHAGE:\n"
       << "FREQUENCE_AFFICHAGE_INCREMENT " << frequence_affichage_increment << "\n"
       << "FREQUENCE_AFFICHAGE_ITERATION " << frequence_affichage_iteration << "\n"
       << "FREQUENCE_SORTIE_FIL_DU_CALCUL " << sortie_fil_calcul << "\n"
       << "CAS_DE_FREQUENCE_SORTIE_FIL_CALCUL " << cas_de_sortie_fil_calcul << "\n"
       << "NB_CHIFFRE_POUR_DOUBLE_CALCUL " << nb_diggit_double_calcul << "\n"
       << "NB_CHIFFRE_POUR_DOUBLE_GRAPHIQUE " << nb_diggit_double_graphique << "\n"
       << "NB_CHIFFRE_POUR_DOUBLE_ECRAN " << nb_diggit_double_ecran << "\n";

  // Writes a value and its function on one line, in the form AvecFonction reads. The first label
  // must bring its own trailing blank, while the second gets its blanks here: a call that forgets
  // the first one would merge label and value into a single word.
  const auto fct = [&sort](const char* label, double val, const char* label_fct,
                           const std::string& nom) {
    sort << label << val << " " << label_fct << " " << nom << "\n";
  };
  // FCT_ND_BASCUL_CONTACT_TYPE_4 is a function name without an associated value, so it is an
  // ordinary item and does not pass through fct.
  sort << "PARAMETRES_CONTACT:\n"
       << "PRECISION_POINT_INTERNE_DEBUT " << prec_pt_int_deb << "\n"
       << "FACT_POUR_RAYON_ACCOSTAGE " << factPourRayonAccostage << "\n"
       << "DISTANCE_MAXI_AU_PT_PROJETE " << distanceMaxiAuPtProjete << "\n"
       << "PRECISION_BOITE_PRELOCALISATION " << extra_boite_prelocalisation << "\n"
       << "MINI_EXTRA_BOITE_PRELOCALISATION " << mini_extra_boite_prelocalisation << "\n"
       << "AJOUT_EXTRA_BOITE_PRELOCALISATION " << ajout_extra_boite_prelocalisation << "\n"
       << "CONTACT_TYPE " << contact_type << "\n"
       << "FCT_ND_BASCUL_CONTACT_TYPE_4 " << fct_nD_bascul_contact_type_4 << "\n";
  // The calls to fct and the direct writes alternate on the same stream, so their order in the
  // code is the order in the record.
  fct("PENALISATION_PENETRATION ", penalisationPenetration, "FCT_ND_PENALISATION_PENETRATION",
      fct_nD_penalisationPenetration);
  sort << "TYPE_PENALISATION_PENETRATION " << typePenalisationPenetration << "\n";
  fct("PENETRATION_CONTACT_MAXI ", penetration_contact_maxi, "FCT_ND_PENETRATION_CONTACT_MAXI",
      fct_nD_penetration_contact_maxi);
  fct("PENETRATION_BORNE_REGULARISATION ", penetration_borne_regularisation,
      "FCT_ND_PENETRATION_BORNE_REGULARISATION", fct_nD_penetration_borne_regularisation);
  fct("FORCE_CONTACT_NOEUD_MAXI ", force_contact_noeud_maxi, "FCT_ND_FORCE_CONTACT_NOEUD_MAXI",
      fct_nD_force_contact_noeud_maxi);
  fct("PENALISATION_TANGENTIELLE ", penalisationTangentielle, "FCT_ND_PENALISATION_TANGENTIELLE",
      fct_nD_penalisationTangentielle);
  sort << "TYPE_PENALISATION_TANGENTIELLE " << typePenalisationTangentielle << "\n";
  fct("TANGENTIELLE_CONTACT_MAXI ", tangentielle_contact_maxi, "FCT_ND_TANGENTIELLE_CONTACT_MAXI",
      fct_nD_tangentielle_contact_maxi);
  fct("TANGENTIELLE_BORNE_REGULARISATION ", tangentielle_borne_regularisation,
      "FCT_ND_TANGENTIELLE_BORNE_REGULARISATION", fct_nD_tangentielle_borne_regularisation);
  fct("FORCE_TANGENTIELLE_NOEUD_MAXI ", force_tangentielle_noeud_maxi,
      "FCT_ND_FORCE_TANGENTIELLE_NOEUD_MAXI", fct_nD_force_tangentielle_noeud_maxi);
  // The two comment levels also have a function, but their pairs are chained here without fct; the
  // reader takes each pair with two calls to Val.
  sort << "PRECISION_PT_SUR_FRONTIERE " << prec_pt_sur_frontiere << "\n"
       << "NB_BOUCLE_NEWTON_SUR_POSITION_FRONTIERE " << nb_boucle_newton_position_frontiere << "\n"
       << "NB_DECOLLEMENT_MAXI " << nbDecolAutorise << "\n"
       << "TYPE_DE_DECOLLEMENT " << typeDeDecolement << "\n"
       << "NB_MOY_GLISSANT " << nb_glissant << "\n"
       << "NB_CHANGE_FRONTIERE_MAX " << nb_change_frontiere_max << "\n"
       << "NIVEAU_COMMENTAIRE_LESCONTACTS " << niveau_commentaire_lescontacts << " "
       << "FCT_ND_NIVEAU_COMMENTAIRE_LESCONTACT" << " " << fct_niveau_commentaire_lescontacts << "\n"
       << "NIVEAU_COMMENTAIRE_CONTACT " << niveau_commentaire_contact << " "
       << "FCT_ND_NIVEAU_COMMENTAIRE_CONTACT" << " " << fct_niveau_commentaire_contact << "\n"
       << "OPTIMISATION_NUMEROTATION " << optimisation_numerotation << "\n";

  // A short section, kept at this place because the reader expects its header right after
  // OPTIMISATION_NUMEROTATION.
  sort << "PARAMETRES_ENERGIES:\n"
       << "NB_INCR_CAL_ENERG " << nb_incr_cal_ener << "\n"
       << "AFFICHE_INCR_ENERGIE " << affiche_incr_energie << "\n";

  // Last section; its final item is an enumeration name, after which the record ends without a
  // closing word.
  sort << "PARAMETRES_CALCULS_GEOMETRIQUES:\n"
       << "POINT_INTERNE_DELTA_THETAI_MAXI " << point_interne_delta_thetai_maxi << "\n"
       << "POINT_INTERNE_PREC_THETAI_INTERNE " << point_interne_prec_thetai_interne << "\n"
       << "POINT_INTERNE_NB_BOUCLE_SUR_DELTA_THETAI " << point_interne_nb_boucle_sur_delta_thetai << "\n"
       << "POINT_INTERNE_NB_EXTERNE " << point_interne_nb_externe << "\n"
       << "CAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF " << cal_vol_total_entre_surface_et_plans_ref << "\n"
       << "RATIO_MAXI_JACOMEMBRANE_JACOPTI " << ratio_maxi_jacoMembrane_jacoPti << "\n"
       << "TYPE_CALNUM_INVERSION_METRIQUE " << type_calnum_inversion_metrique << "\n";
  // Pushes the record out in one go, the line ends above being plain characters. The stream keeps
  // the precision set by this method after the return.
  sort << std::flush;
}

// Reads what Ecriture_base_info_Para wrote with the same cas. The parameters are replaced one
// after the other as the reading advances, so a failure leaves a partly updated object; this has
// no consequence for the calculation, since the run is stopped at that point.
void ParaAlgoControle::Lecture_base_info_Para(std::istream& ent, const int cas)
{
  Items it(ent);
  if (cas == 2)
  {
    // Saved before the reading, which may replace the time step together with the other time
    // parameters.
    const double pas_avant = tempo_specifique_algo.increment_temps;
    tempo_specifique_algo.Lecture_base_info_temps(ent, 2);
    it.Verifie("temps_courant");
    // When the time step is forced on a restart, the step held before the reading wins over the
    // recorded one. With 0.01 held and 0.5 recorded, 0.01 remains, while the other time parameters
    // come from the record.
    if (force_deltat && restart != 0)
    {
      tempo_specifique_algo.increment_temps = pas_avant;
      // The forcing serves once: the next reading with cas 2 takes the recorded step, unless the
      // flag is set again in between.
      force_deltat = false;
    }
    // The global time variables are updated after the choice of the step, so they receive the one
    // finally kept. Placed earlier, this line would give them the recorded step.
    Variables_de_temps() = tempo_specifique_algo;
    return;
  }
  // Another value of cas reads nothing and changes nothing.
  if (cas != 1)
    return;
  // From here the calls follow the writing order item by item. The labels passed are for the
  // messages and do not help to find an item.
  it.Mot("PARAMETRES_DU_CALCUL_:");
  it.Val("frequence_de_sauvegarde", sauvegarde);
  it.Val("casDeGestion_de_sauvegarde", cas_de_sauvegarde);
  // This flag and the restart increment are replaced by their recorded values here, and a later
  // reading with cas 2 tests those values.
  it.Val("force_deltat_du_point_info", force_deltat);
  it.Val("coef_pas_critique_deltatmaxi", coef_pas_critique_deltatmaxi);
  it.Val("coef_pas_critique_deltatmini", coef_pas_critique_deltatmini);
  it.Val("typeDFC_pas_critique_deltatmaxi", typeDFC_pas_critique_deltatmaxi);
  it.Val("typeDFC_pas_critique_deltatmini", typeDFC_pas_critique_deltatmini);
  it.Val("maxi_d'iteration_pour_converger", iterations);
  it.Val("precision_de_la_convergence", precision);
  // norme is not a number, so its own stream input decides how many words it takes; it has to
  // match the stream output used for the record.
  it.Val("type_de_norme_de_convergence", norme);
  it.Val("cinematique_sur_l'increment", cinematique);
  it.Val("convergence_forcee", conv_forcee);
  it.Val("multiplicateur_de_la_charge", multiplicateur);
  it.Val("coef_pas_critique_deltat", coef_pas_critique_deltat);
  it.Val("typeDFC_pas_critique_deltat", typeDFC_pas_critique_deltat);
  it.Val("maximum_d'increment_de_temps", maxincre);
  it.Val("maximum_d'essai_d'increment_de_temps", max_essai_incre);
  it.Val("increment_de_redemarage_de_calcul", restart);
  it.Val("maximum_de_puissance", max_puissance);
  it.Val("utilisation_du_line_search", line_search);
  it.Val("var_charge_externe", var_charge_externe);
  it.Val("var_jacobien", var_jacobien);
  it.Val("var_D", var_D);
  // Reads directly on the shared stream and must consume exactly what the matching write produced,
  // or the items that follow would be shifted.
  tempo_specifique_algo.Lecture_base_info_temps(ent, 1);
  // A failure inside the reading above is reported here, before the next header is touched.
  it.Verifie("****info_temps");

  it.Mot("PARAMETRES_SYSTEM_LINEAIRE_:");
  // Converts the written name back to the enumeration, as for the two other kinds below.
  it.Enum("type_de_matrice", type_matrice);
  it.Val("symetrie_matrice", symetrie_matrice);
  it.Enum("type_de_resolution", type_resolution);
  it.Enum("type_de_preconditionnement", type_preconditionnement);
  it.Val("nombre_iteration_non_directe", nb_iter_nondirecte);
  it.Val("tolerance_resol_non_directe", tolerance);
  it.Val("nb_vecteur_restart", nb_vect_restart);
  // Consumes the opening word of the block, so that the loop starts on a list label or on the
  // closing word.
  it.Mot("liste_pour_matrice_secondaire_");
  // Adapts a function from name to enumeration to the form LitListe expects, which is an output
  // argument and a success flag. The flag is constantly true, so the treatment of an unknown name
  // rests with the function itself. It is captured by value because the inner lambda outlives the
  // parameter of the outer one.
  const auto nom = [](auto id) {
    return [id](const std::string& m, auto& v) {
      v = id(m);
      return true;
    };
  };
  std::string mot;
  // Each turn reads one label, then LitListe consumes its count and its elements, so the next word
  // is again a label or the closing word. A list whose label is absent keeps its present content,
  // and a label met twice keeps the second list.
  for (ent >> mot; ent && mot != "fin_liste_pour_matrice_secondaire_"; ent >> mot)
  {
    // Unlike the other items, the label is compared here, because it decides which list is filled
    // and how: names go through nom, numbers through the strict Nombre.
    if (mot == "type_matrice_secondaire(s)_taille:")
      LitListe(ent, mot, type_matrice_secondaire, nom(Id_nom_matrice));
    else if (mot == "type_resolution_secondaire(s)_taille:")
      LitListe(ent, mot, type_resolution_secondaire, nom(Id_nom_resolution));
    else if (mot == "type_preconditionnement_secondaire(s)_taille:")
      LitListe(ent, mot, type_preconditionnement_secondaire, nom(Id_nom_preconditionnement));
    else if (mot == "nb_iter_nondirecte_secondaire(s)_taille:")
      LitListe(ent, mot, nb_iter_nondirecte_secondaire, Nombre<int>);
    else if (mot == "tolerance_secondaire(s)_taille:")
      LitListe(ent, mot, tolerance_secondaire, Nombre<double>);
    else if (mot == "nb_vect_restart_secondaire(s)_taille:")
      LitListe(ent, mot, nb_vect_restart_secondaire, Nombre<int>);
    else
    {
      // A wrong count also ends here: with a count of 2 followed by 3 words, the third is taken
      // for a label that matches nothing.
      std::cout << "\n erreur en lecture des listes pour matrices secondaires: "
                << " on a lu: " << mot << " et on ne sait pas quoi en faire !! " << kOu << std::endl;
      Sortie(1);
    }
  }
  // The loop ends on the closing word or on a failed read; this test tells them apart. A closing
  // word that is the very last one of the stream does not count as a failure.
  if (!ent)
  {
    std::cout << "\n erreur en lecture des listes pour matrices secondaires: "
              << " fin de fichier avant fin_liste_pour_matrice_secondaire_ " << kOu << std::endl;
    Sortie(1);
  }
  // The fixed order resumes after the lists.
  it.Val("OPTIMISATION_POINTEURS_ASSEMBLAGE", optimisation_pointeur_assemblage);

  it.Mot("PARAMETRES_PILOTAGE_EQUILIBRE_GLOBAL:");
  // Takes the name produced by Nom_TypePilotage.
  it.Enum("typ_de_pilotage", type_de_pilotage);
  // From here to the end of the section the items are read through Val, in the order of the
  // writing.
  it.Val("facteur_diminution", facteur_diminution);
  it.Val("facteur_augmentation", facteur_augmentation);
  it.Val("nb_bonne_convergence", nb_bonne_convergence);
  it.Val("fact_dim_en_mauvaiseConv", fact_dim_en_mauvaiseConv);
  it.Val("nb_iter_pour_bonne_convergence", nb_iter_pour_bonne_convergence);
  it.Val("nb_iter_pour_mauvaise_convergence", nb_iter_pour_mauvaise_convergence);
  it.Val("init_comp_tangent_simple", init_comp_tangent_simple);
  it.Val("sur_sous_relaxation", sur_sous_relaxation);
  it.Val("norme_maxi_increment", norme_incre_max);
  it.Val("norme_maxi_X_increment", norme_incre_X_max);
  it.Val("norme_maxi_V_increment", norme_incre_V_max);
  it.Val("maxi_variation_ddl_pour_convergence", varMaxiDdl);
  it.Val("mini_variation_ddl_pour_convergence", varMiniDdl);
  it.Val("nb_cycle_controle_residu", nbCycleControleResidu);
  it.Val("plage_controle_residu", plageControleResidu);
  it.Val("init_incre_avec_pas_prec", initIncreAvecDeltaDdlPrec);
  it.Val("jabobien_negatif", jabobien_negatif);
  it.Val("var_maxi_jacobien", var_maxi_jacobien);
  it.Val("cas_fctnD_charge", cas_fctnD_charge);

  it.Mot("PARAMETRES_DEDIES_DYNAMIQUE:");
  // An enumeration again, so its written name is required and not a number.
  it.Enum("type_calcul_masse", type_calcul_masse);
  it.Val("limitation_temps_maxi_stable", limitation_temps_maxi_stable);
  it.Val("amorti_visco_artificielle", amort_visco_arti);
  it.Val("coeff_visco_artificielle", visco_arti);
  it.Val("maxi_C_en_fonction_M", maxi_C_en_fonction_M);
  it.Val("coeff_rayleigh_masse", coef_rayleigh_masse);
  it.Val("coeff_rayleigh_raideur", coef_rayleigh_raideur);
  it.Val("bulk_viscosity", bulk_viscosity);
  it.Val("c_Tracebulk", c_Tracebulk);
  it.Val("c_Trace2bulk", c_Trace2bulk);

  // The header is consumed like any word; skipping this call would make it the label of the next
  // item and shift the whole section.
  it.Mot("PARAMETRES_AFFICHAGE:");
  it.Val("FREQUENCE_AFFICHAGE_INCREMENT", frequence_affichage_increment);
  it.Val("FREQUENCE_AFFICHAGE_ITERATION", frequence_affichage_iteration);
  it.Val("FREQUENCE_SORTIE_FIL_DU_CALCUL", sortie_fil_calcul);
  it.Val("CAS_DE_FREQUENCE_SORTIE_FIL_CALCUL", cas_de_sortie_fil_calcul);
  it.Val("NB_CHIFFRE_POUR_DOUBLE_CALCUL", nb_diggit_double_calcul);
  it.Val("NB_CHIFFRE_POUR_DOUBLE_GRAPHIQUE", nb_diggit_double_graphique);
  it.Val("NB_CHIFFRE_POUR_DOUBLE_ECRAN", nb_diggit_double_ecran);

  it.Mot("PARAMETRES_CONTACT:");
  it.Val("PRECISION_POINT_INTERNE_DEBUT", prec_pt_int_deb);
  it.Val("FACT_POUR_RAYON_ACCOSTAGE", factPourRayonAccostage);
  it.Val("DISTANCE_MAXI_AU_PT_PROJETE", distanceMaxiAuPtProjete);
  it.Val("PRECISION_BOITE_PRELOCALISATION", extra_boite_prelocalisation);
  it.Val("MINI_EXTRA_BOITE_PRELOCALISATION", mini_extra_boite_prelocalisation);
  it.Val("AJOUT_EXTRA_BOITE_PRELOCALISATION", ajout_extra_boite_prelocalisation);
  it.Val("CONTACT_TYPE", contact_type);
  // A lone function name: Val is enough, where the parameters with both a value and a function use
  // AvecFonction.
  it.Val("FCT_ND_BASCUL_CONTACT_TYPE_4", fct_nD_bascul_contact_type_4);
  // One call for the pair written by fct; the value comes first, then the name.
  it.AvecFonction("PENALISATION_PENETRATION", penalisationPenetration,
                  "FCT_ND_PENALISATION_PENETRATION", fct_nD_penalisationPenetration);
  it.Val("TYPE_PENALISATION_PENETRATION", typePenalisationPenetration);
  it.AvecFonction("PENETRATION_CONTACT_MAXI", penetration_contact_maxi,
                  "FCT_ND_PENETRATION_CONTACT_MAXI", fct_nD_penetration_contact_maxi);
  it.AvecFonction("PENETRATION_BORNE_REGULARISATION", penetration_borne_regularisation,
                  "FCT_ND_PENETRATION_BORNE_REGULARISATION", fct_nD_penetration_borne_regularisation);
  it.AvecFonction("FORCE_CONTACT_NOEUD_MAXI", force_contact_noeud_maxi,
                  "FCT_ND_FORCE_CONTACT_NOEUD_MAXI", fct_nD_force_contact_noeud_maxi);
  it.AvecFonction("PENALISATION_TANGENTIELLE", penalisationTangentielle,
                  "FCT_ND_PENALISATION_TANGENTIELLE", fct_nD_penalisationTangentielle);
  it.Val("TYPE_PENALISATION_TANGENTIELLE", typePenalisationTangentielle);
  it.AvecFonction("TANGENTIELLE_CONTACT_MAXI", tangentielle_contact_maxi,
                  "FCT_ND_TANGENTIELLE_CONTACT_MAXI", fct_nD_tangentielle_contact_maxi);
  it.AvecFonction("TANGENTIELLE_BORNE_REGULARISATION", tangentielle_borne_regularisation,
                  "FCT_ND_TANGENTIELLE_BORNE_REGULARISATION", fct_nD_tangentielle_borne_regularisation);
  it.AvecFonction("FORCE_TANGENTIELLE_NOEUD_MAXI", force_tangentielle_noeud_maxi,
                  "FCT_ND_FORCE_TANGENTIELLE_NOEUD_MAXI", fct_nD_force_tangentielle_noeud_maxi);
  it.Val("PRECISION_PT_SUR_FRONTIERE", prec_pt_sur_frontiere);
  it.Val("NB_BOUCLE_NEWTON_SUR_POSITION_FRONTIERE", nb_boucle_newton_position_frontiere);
  it.Val("NB_DECOLLEMENT_MAXI", nbDecolAutorise);
  it.Val("TYPE_DE_DECOLLEMENT", typeDeDecolement);
  it.Val("NB_MOY_GLISSANT", nb_glissant);
  it.Val("NB_CHANGE_FRONTIERE_MAX", nb_change_frontiere_max);
  // The level and its function are two separate items for the reader, although they share a line
  // in the record: line ends count as plain blanks.
  it.Val("NIVEAU_COMMENTAIRE_LESCONTACTS", niveau_commentaire_lescontacts);
  it.Val("FCT_ND_NIVEAU_COMMENTAIRE_LESCONTACT", fct_niveau_commentaire_lescontacts);
  it.Val("NIVEAU_COMMENTAIRE_CONTACT", niveau_commentaire_contact);
  it.Val("FCT_ND_NIVEAU_COMMENTAIRE_CONTACT", fct_niveau_commentaire_contact);
  it.Val("OPTIMISATION_NUMEROTATION", optimisation_numerotation);

  it.Mot("PARAMETRES_ENERGIES:");
  it.Val("NB_INCR_CAL_ENERG", nb_incr_cal_ener);
  it.Val("AFFICHE_INCR_ENERGIE", affiche_incr_energie);

  it.Mot("PARAMETRES_CALCULS_GEOMETRIQUES:");
  it.Val("POINT_INTERNE_DELTA_THETAI_MAXI", point_interne_delta_thetai_maxi);
  it.Val("POINT_INTERNE_PREC_THETAI_INTERNE", point_interne_prec_thetai_interne);
  it.Val("POINT_INTERNE_NB_BOUCLE_SUR_DELTA_THETAI", point_interne_nb_boucle_sur_delta_thetai);
  it.Val("POINT_INTERNE_NB_EXTERNE", point_interne_nb_externe);
  it.Val("CAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF", cal_vol_total_entre_surface_et_plans_ref);
  it.Val("RATIO_MAXI_JACOMEMBRANE_JACOPTI", ratio_maxi_jacoMembrane_jacoPti);
  // Last word of the record: the stream may reach its end here without error. Nothing is read
  // beyond it, so the position is left ready for whatever follows in the same stream.
  it.Enum("TYPE_CALNUM_INVERSION_METRIQUE", type_calnum_inversion_metrique);
}
