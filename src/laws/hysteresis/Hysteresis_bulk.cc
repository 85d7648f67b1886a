/*
 * Fills, checks, prints, saves and restores the parameters np, mu and Qzero of a spherical
 * hysteresis law together with its solver settings, and derives equivalent moduli from them. A
 * parameter is either a number or a curve of the temperature, and where a curve is set it takes
 * the place of the number in printing and saving. The settings live in the members, and several
 * are also handed to the solver objects alg_zero and alg_edp, so both copies have to move
 * together. The restart writer and reader form a pair that depends on the order of the fields. The
 * moduli start from mu, and from the saved stress and reference stress when a saved state is
 * supplied.
 */
#include "laws/hysteresis/Hysteresis_bulk.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/framework/VerifCoefLoi.h"

namespace {

// The quantities the law can provide, in increasing order.
const EnumTypeQuelconque bulk_quantites_dispo[] = {NB_INVERSION,  FCT_AIDE,          NB_ITER_TOTAL_RESIDU,
                                                   NB_INCRE_TOTAL_RESIDU, NB_APPEL_FCT, NB_STEP,
                                                   ERREUR_RK,     PRESSION_HYST_REF, PRESSION_HYST,
                                                   PRESSION_HYST_REF_M1,  PRESSION_HYST_T};

// The location of the reading messages.
void Bulk_lieu_lecture()
{
  std::cout << "\n Hysteresis_bulk::LectureDonneesParticulieres  "
            << "(UtilLecture * entreePrinc) " << std::endl;
}

}  // namespace

// ------------------------------------------------------------------ construction

Hysteresis_bulk::Hysteresis_bulk()
    : Loi_comp_abstraite(HYSTERESIS_BULK, CAT_MECANIQUE, 3),
      xnp(ConstMath::tresgrand),
      Qzero(ConstMath::tresgrand),
      xmu(ConstMath::tresgrand)
{
  // The coincidence tolerance is copied from the residual tolerance once, here; the data reader
  // later changes the two through separate keywords.
  tolerance_coincidence = tolerance_residu;
  // The solver objects keep their own limits, so the member values are pushed into them at
  // construction and again at the places that change them.
  alg_zero.Modif_prec_res_abs(tolerance_residu);
  alg_zero.Modif_prec_res_rel(tolerance_residu_rel);
  alg_zero.Modif_iter_max(nb_iteration_maxi);
  alg_zero.Modif_nbMaxiIncre(nb_dichotomie_maxi);
  alg_edp.Modif_nbMaxiAppel(nbMaxiAppel);
  der_at_racine.Change_Choix_resolution(CRAMER, RIEN_PRECONDITIONNEMENT);
  for (EnumTypeQuelconque e : bulk_quantites_dispo)
    listdeTouslesQuelc_dispo_localement.push_back(e);
}

// The initialiser list leaves out alg_zero, alg_edp and der_at_racine, so they start from their
// own defaults and the body sets them again from the copied members. A new setting has to be added
// to the list and, if a solver uses it, to the body as well.
Hysteresis_bulk::Hysteresis_bulk(const Hysteresis_bulk& a)
    : Loi_comp_abstraite(a),
      xnp(a.xnp),
      xnp_temperature(a.xnp_temperature),
      Qzero(a.Qzero),
      Qzero_temperature(a.Qzero_temperature),
      xmu(a.xmu),
      xmu_temperature(a.xmu_temperature),
      tolerance_residu(a.tolerance_residu),
      tolerance_residu_rel(a.tolerance_residu_rel),
      maxi_delta_var_sig_sur_iter_pour_Newton(a.maxi_delta_var_sig_sur_iter_pour_Newton),
      tolerance_coincidence(a.tolerance_coincidence),
      nb_iteration_maxi(a.nb_iteration_maxi),
      nb_dichotomie_maxi(a.nb_dichotomie_maxi),
      type_de_resolution(a.type_de_resolution),
      nb_maxInvCoinSurUnPas(a.nb_maxInvCoinSurUnPas),
      depassement_Q0(a.depassement_Q0),
      sortie_post(a.sortie_post),
      cas_kutta(a.cas_kutta),
      erreurAbsolue(a.erreurAbsolue),
      erreurRelative(a.erreurRelative),
      nbMaxiAppel(a.nbMaxiAppel),
      seuils_donnes_(a.seuils_donnes_),
      MPr_i___(a.MPr_i___),
      MPr_R(a.MPr_R),
      delta_MPr_Rat(a.delta_MPr_Rat),
      delta_MPr_Ratdt(a.delta_MPr_Ratdt),
      delta_MPr_tatdt(a.delta_MPr_tatdt),
      MPr_tdt(a.MPr_tdt),
      delta_V(a.delta_V),
      wprime(a.wprime),
      QdeltaPression(a.QdeltaPression),
      aucun_pt_inversion(a.aucun_pt_inversion)
{
  alg_zero.Modif_prec_res_abs(tolerance_residu);
  alg_zero.Modif_prec_res_rel(tolerance_residu_rel);
  alg_zero.Modif_iter_max(nb_iteration_maxi);
  alg_zero.Modif_nbMaxiIncre(nb_dichotomie_maxi);
  alg_edp.Modif_nbMaxiAppel(nbMaxiAppel);
  der_at_racine.Change_Choix_resolution(CRAMER, RIEN_PRECONDITIONNEMENT);
  // The base copy may already have brought the quantities of the source object; emptying the list
  // first keeps them from appearing twice.
  listdeTouslesQuelc_dispo_localement.clear();
  for (EnumTypeQuelconque e : bulk_quantites_dispo)
    listdeTouslesQuelc_dispo_localement.push_back(e);
}

// ------------------------------------------------------------------ reading

void Hysteresis_bulk::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                  LesFonctions_nD& lesFonctionsnD)
{
  // The search covers the whole current record, not just the part still to be read, so finding a
  // word here does not mean that it is the next one in the stream.
  auto contient = [&](const char* mot) { return entreePrinc->ligne_filtree.find(mot) != std::string::npos; };
  std::string mot;
  // a value, or a curve of the temperature after its keyword; true when the reader has
  // moved to the next record (after a curve)
  auto parametre = [&](const char* cle, double& valeur, CourbeLoi& courbe, const char* erreur,
                       const char* tampon, const char* nom) {
    // The choice between curve and number is made before anything is consumed. For "mu=
    // mu_thermo_dependant_ courbe2" the word is found and the curve branch taken; for "mu= 1000."
    // the number is read directly.
    if (contient(cle))
    {
      *(entreePrinc->flot_donnee) >> mot;
      // The word found in the record must also be the next one. With "np= 2. np_thermo_dependant_
      // c1" the search succeeds but the word read is "2.", and the data are refused.
      if (mot != cle)
      {
        std::cout << erreur << " suivi du nom d'une courbe de charge ou de la courbe elle meme ";
        entreePrinc->MessageBuffer(tampon);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      courbe.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
      thermo_dependant = true;
      // A curve closes its record: the next parameter, or whatever follows the law's data, is
      // expected at the start of the following one. The returned true tells the caller about this
      // move.
      entreePrinc->NouvelleDonnee();
      return true;
    }
    *(entreePrinc->flot_donnee) >> valeur;
    // A missing or non-numeric value puts the stream in failure, and reading stops here rather
    // than going on with an undefined parameter.
    if (entreePrinc->flot_donnee->fail())
    {
      entreePrinc->MessageBuffer(std::string("**erreur en lecture**  ") + nom);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    return false;
  };

  *(entreePrinc->flot_donnee) >> mot;
  // The labels are read as whole words in the fixed order np=, mu=, Qzero=. A blank is needed
  // after the equals sign, since "np=1." would come in as a single word and be refused.
  if (mot != "np=")
  {
    std::cout << "\n erreur en lecture du parametre de prager "
              << " on attendait la chaine : np= ";
    Bulk_lieu_lecture();
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  const bool np_courbe =
      parametre("np_thermo_dependant_", xnp, xnp_temperature,
                "\n erreur en lecture de la thermodependance de np, on aurait du lire le mot cle np_thermo_dependant_",
                "**erreur2 Hysteresis_bulk::LectureDonneesParticulieres (...**", "np");
  // Only a number can be checked here, as a curve has no value before a temperature is known. With
  // np = 0 the power in Pente would be 1 for a non-negligible stress change below saturation too,
  // and the slope would be zero there.
  if (!np_courbe && xnp <= 0.)
  {
    std::cout << "\n erreur en lecture du parametre de prager np= " << xnp << " il doit etre superieur a 0 ! ";
    Bulk_lieu_lecture();
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  *(entreePrinc->flot_donnee) >> mot;
  if (mot != "mu=")
  {
    std::cout << "\n erreur en lecture du coefficient mu de lame "
              << " on attendait la chaine : mu= ";
    Bulk_lieu_lecture();
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // The check on mu runs only when a number was read, because parametre returns true after a
  // curve. Zero is accepted for mu, unlike for np and Qzero.
  if (!parametre("mu_thermo_dependant_", xmu, xmu_temperature,
                 "\n erreur en lecture de la thermodependance de mu, on aurait du lire le mot cle mu_thermo_dependant_",
                 "**erreur3 Hysteresis_bulk::LectureDonneesParticulieres (...**", "mu"))
    VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), "mu=", xmu, VerifCoefLoi::POSITIF_OU_NUL);
  *(entreePrinc->flot_donnee) >> mot;
  if (mot != "Qzero=")
  {
    std::cout << " on attendait la chaine : Qzero= ";
    Bulk_lieu_lecture();
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // after a curve the reader already stands on the record that follows the law's data
  bool sur_enreg_suivant =
      parametre("Qzero_thermo_dependant_", Qzero, Qzero_temperature,
                "\n erreur en lecture de la thermodependance de Qzero, on aurait du lire le mot cle "
                "Qzero_thermo_dependant_",
                "**erreur4 Hysteresis_bulk::LectureDonneesParticulieres (...**", "Qzero");
  // the flow divides by Qzero
  if (!sur_enreg_suivant)
    VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), "Qzero=", Qzero, VerifCoefLoi::STRICTEMENT_POSITIF);
  // the data record read out: at most the opening keyword of the settings is left on it
  if (!sur_enreg_suivant)
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {"avec_parametres_de_reglage_"});

  // When Qzero came from a curve, the current record is already the following one, so the opening
  // keyword is looked for there; otherwise it is looked for on the parameters' own record.
  if (contient("avec_parametres_de_reglage_"))
  {
    MotCle motCle(tab_Zero_string());
    const char* const fin = "fin_parametres_reglage_Hysteresis_";
    // The pairs begin on the record after the opening keyword; what is left of the current record
    // is not read.
    entreePrinc->NouvelleDonnee();
    // every keyword-value pair up to the end word, on as many records as needed
    for (;;)
    {
      // A global keyword in the record means that the end word was forgotten. Without this test
      // the loop would run on into the data that follow the law and take them for settings.
      if (motCle.SimotCle(entreePrinc->ligne_filtree))
      {
        std::cout << "\n erreur de lecture des parametre de reglage d'hysteresis: on n'a pas trouve le mot cle "
                  << " fin_parametres_reglage_Hysteresis_ et par contre la ligne courante contient un mot cle global  ";
        entreePrinc->MessageBuffer("** erreur5 des parametres de reglage de la loi de comportement d'hyteresis**");
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      *(entreePrinc->flot_donnee) >> mot;
      // Running out of words in a record is the normal way to reach the next one, and shows as a
      // failure together with end of stream. A failure without end of stream is a real reading
      // error.
      if (entreePrinc->flot_donnee->fail())
      {
        if (!entreePrinc->flot_donnee->eof())
        {
          std::cout << "\n erreur de lecture inconnue  ";
          entreePrinc->MessageBuffer("** erreur5 des parametres de reglage de la loi de comportement d'hyteresis**");
          throw UtilLecture::ErrNouvelleDonnee(-1);
        }
        entreePrinc->NouvelleDonnee();
        continue;
      }
      if (mot == fin)
        break;
      // The value must stand on the same record as its keyword. Testing at once matters: a value
      // missing at the end of a record would otherwise look like an ordinary end of record at the
      // top of the loop, and the setting would be passed over in silence.
      auto entier = [&](int& v) {
        *(entreePrinc->flot_donnee) >> v;
        if (entreePrinc->flot_donnee->fail())
        {
          entreePrinc->MessageBuffer("**erreur en lecture**  " + mot);
          throw UtilLecture::ErrNouvelleDonnee(-1);
        }
      };
      auto reel = [&](double& v) {
        *(entreePrinc->flot_donnee) >> v;
        if (entreePrinc->flot_donnee->fail())
        {
          entreePrinc->MessageBuffer("**erreur en lecture**  " + mot);
          throw UtilLecture::ErrNouvelleDonnee(-1);
        }
      };
      if (mot == "type_de_resolution_")
      {
        entier(type_de_resolution);
        // The number is tested as soon as it is read, so a choice outside 1 to 3 never leaves this
        // reading.
        if (type_de_resolution < 1 || type_de_resolution > 3)
        {
          std::cout << "\n erreur en lecture du type de resolution, on attendait un nombre compris entre 1 et 3 "
                    << " et on a lu : " << type_de_resolution << " ce cas n'est pas implante (cf. doc) "
                    << "\n Hysteresis_bulk::LectureDonneesParticulieres(UtilLecture * entreePrinc) " << std::endl;
          throw UtilLecture::ErrNouvelleDonnee(-1);
        }
      }
      else if (mot == "nb_iteration_maxi_")
      {
        entier(nb_iteration_maxi);
        alg_zero.Modif_iter_max(nb_iteration_maxi);
      }
      else if (mot == "nb_dichotomie_maxi_")
      {
        entier(nb_dichotomie_maxi);
        alg_zero.Modif_nbMaxiIncre(nb_dichotomie_maxi);
      }
      else if (mot == "tolerance_residu_")
      {
        reel(tolerance_residu);
        // The bit records that the data gave this threshold explicitly. The or keeps the bits
        // already set by other keywords, and repeating the keyword changes nothing.
        seuils_donnes_ |= seuil_residu;
      }
      else if (mot == "tolerance_residu_rel_")
      {
        reel(tolerance_residu_rel);
        alg_zero.Modif_prec_res_rel(tolerance_residu_rel);
      }
      else if (mot == "maxi_delta_var_sig_sur_iter_pour_Newton_")
        reel(maxi_delta_var_sig_sur_iter_pour_Newton);
      else if (mot == "cas_kutta_")
        entier(cas_kutta);
      else if (mot == "erreurAbsolue_")
      {
        reel(erreurAbsolue);
        seuils_donnes_ |= seuil_kutta;
      }
      else if (mot == "erreurRelative_")
        reel(erreurRelative);
      else if (mot == "nbMaxiAppel_")
      {
        entier(nbMaxiAppel);
        alg_edp.Modif_nbMaxiAppel(nbMaxiAppel);
      }
      else if (mot == "tolerance_coincidence_")
      {
        reel(tolerance_coincidence);
        seuils_donnes_ |= seuil_coincidence;
      }
      else if (mot == "nb_maxInvCoinSurUnPas_")
        entier(nb_maxInvCoinSurUnPas);
      else if (mot == "depassement_Q0_")
        reel(depassement_Q0);
      else if (mot == "permet_affichage_")
      {
        // The level is passed on to alg_edp right after being read; alg_zero receives it at the
        // very end of the reading.
        Lecture_permet_affichage(entreePrinc, lesFonctionsnD);
        alg_edp.Change_niveau_affichage(Permet_affichage());
      }
      else if (mot == "sortie_post_")
        entier(sortie_post);
      else
      {
        // An unknown word cannot simply be skipped, because its value would then be read as the
        // next keyword.
        std::cout << "\n erreur en lecture d'un parametre, le mot cle est inconnu "
                  << " on a lu : " << mot << std::endl;
        if (ParaGlob::NiveauImpression() > 3)
          std::cout << "\n Hysteresis_bulk::LectureDonneesParticulieres(UtilLecture * entreePrinc) " << std::endl;
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    }
    // The reader now stands on the record holding the end word, which is used up. This holds even
    // when Qzero came from a curve and had set the flag to true.
    sur_enreg_suivant = false;
  }
  // The last argument is true when the current record is finished: Qzero given as a number, or a
  // settings block read. It is false only after a Qzero curve with no settings block, where the
  // next record is already loaded.
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, !sur_enreg_suivant);
  alg_zero.Modif_affichage(Permet_affichage());
}

// ------------------------------------------------------------------ printing

void Hysteresis_bulk::Affiche() const
{
  std::cout << " \n loi_de_comportement Hysteresis_bulk ";
  // With a curve the number beside it is not shown: it may still be the undefined marker or, for
  // mu, the value at the last temperature used.
  auto para = [](const char* nom, double v, const CourbeLoi& c) {
    if (c)
      std::cout << nom << " fonction de la temperature, courbe: " << c->NomCourbe() << " ";
    else
      std::cout << nom << v << " ";
  };
  para(" np= ", xnp, xnp_temperature);
  para(" mu= ", xmu, xmu_temperature);
  para(" Qzero= ", Qzero, Qzero_temperature);
  if (type_de_resolution == 1)
    std::cout << "\n type_de_resolution_ " << type_de_resolution << " tolerance_residu_ " << tolerance_residu
              << " tolerance_residu_rel_ " << tolerance_residu_rel << " nb_iteration_maxi_ " << nb_iteration_maxi
              << " nb_dichotomie_maxi_ " << nb_dichotomie_maxi << " maxi_delta_var_sig_sur_iter_pour_Newton_ "
              << maxi_delta_var_sig_sur_iter_pour_Newton;
  else
    std::cout << "\n type_de_resolution_ " << type_de_resolution << " cas_kutta_ " << cas_kutta
              << " erreurAbsolue_ " << erreurAbsolue << " erreurRelative_ " << erreurRelative << " nbMaxiAppel_ "
              << nbMaxiAppel;
  std::cout << "\n tolerance_coincidence_ " << tolerance_coincidence << " nb_maxInvCoinSurUnPas_ "
            << nb_maxInvCoinSurUnPas << " depassement_Q0_ " << depassement_Q0;
  Affiche_niveau_affichage();
  std::cout << " sortie_post_ " << sortie_post << " ";
  Affiche_don_classe_abstraite();
}

void Hysteresis_bulk::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(true, "o");
  // The example values are written into the object itself, so after this call the three parameters
  // hold these numbers in place of what they had before.
  xnp = 1.;
  xmu = 1000.;
  Qzero = 200.;
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  // Without a command file nothing is written for this law, and only the base class part below is
  // run.
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    const std::streamsize ancienne = sort.precision(6);
    sort << "\n# .......  loi de comportement hysteresis spherique HYSTERESIS_BULK  ........"
         << "\n#  MPr = -pression hysteretique, sigma^ij = MPr g^ij, fonction de la variation relative de volume"
         << "\n#  parametres: np (exposant de prager), mu (pente initiale 2 mu), Qzero (saturation) "
         << "\n   np= " << xnp << " mu= " << xmu << " Qzero= " << Qzero << std::endl;
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << "\n#  chaque parametre peut dependre de la temperature: le mot cle suivi du nom d'une courbe"
           << "\n#  ou de la courbe elle meme; le parametre suivant commence alors l'enregistrement suivant "
           << "\n#   np= np_thermo_dependant_ courbe1 "
           << "\n#   mu= mu_thermo_dependant_ courbe2 "
           << "\n#   Qzero= Qzero_thermo_dependant_ courbe3 "
           << "\n#  on peut ajouter des parametres de reglage: le mot cle avec_parametres_de_reglage_ en fin"
           << "\n#  de l'enregistrement des parametres, puis des couples mot cle valeur, puis le mot cle "
           << "\n#  fin_parametres_reglage_Hysteresis_ "
           << "\n#   type_de_resolution_ 1 (newton local, defaut), 2 (runge-kutta imbrique), 3 (newton borne) "
           << "\n#   nb_iteration_maxi_ (100) nb_dichotomie_maxi_ (4) tolerance_residu_ (1.e-3) "
           << "\n#   tolerance_residu_rel_ (1.e-5) maxi_delta_var_sig_sur_iter_pour_Newton_ (-1: sans limite) "
           << "\n#   cas_kutta_ (5: 4-5, 4: 3-4, 3: 2-3) erreurAbsolue_ (1.e-3) erreurRelative_ (1.e-5) "
           << "\n#   nbMaxiAppel_ (120) tolerance_coincidence_ (1.e-3, negatif: relatif) "
           << "\n#   nb_maxInvCoinSurUnPas_ (4) depassement_Q0_ (1.1: depassement tolere de la saturation) "
           << "\n#   permet_affichage_ (niveau d'affichage de la loi) "
           << "\n#   sortie_post_ (1: stockage des indicateurs de resolution, 0 par defaut) "
           << "\n#  exemple avec newton: "
           << "\n#   np= 1. mu= 1000. Qzero= 200. avec_parametres_de_reglage_ "
           << "\n#     type_de_resolution_ 1 nb_iteration_maxi_ 20 tolerance_residu_ 1.e-6 "
           << "\n#   fin_parametres_reglage_Hysteresis_ "
           << "\n#  exemple avec runge-kutta: "
           << "\n#   np= 2. mu= 1000. Qzero= 200. avec_parametres_de_reglage_ "
           << "\n#     type_de_resolution_ 2 cas_kutta_ 5 erreurAbsolue_ 1.e-6 erreurRelative_ 1.e-8 "
           << "\n#   fin_parametres_reglage_Hysteresis_ " << std::endl;
    }
    // The stream belongs to the caller, so the precision it had on entry is put back.
    sort.precision(ancienne);
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

// A parameter counts as defined when it has a curve or when its number differs from the huge
// marker set by the default constructor. The three tests run without an early return, so one call
// reports all that are missing.
int Hysteresis_bulk::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  if (!xnp_temperature && xnp == ConstMath::tresgrand)
  {
    std::cout << " \n le parametre de prager n'est pas defini pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  if (!xmu_temperature && xmu == ConstMath::tresgrand)
  {
    std::cout << " \n la pente initiale mu n'est pas defini pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  if (!Qzero_temperature && Qzero == ConstMath::tresgrand)
  {
    std::cout << " \n la limite de plasticite n'est pas defini pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  return ret;
}

// ------------------------------------------------------------------ restart

void Hysteresis_bulk::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // Only case 1 carries the law's own parameters; for other values just the base class part is
  // written, and the reader makes the same distinction.
  if (cas == 1)
  {
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    // A parameter is written as a label, a flag 0 or 1, then the number or a second label and the
    // curve. Labels must stay free of inner blanks, since the reader skips each one as a single
    // word.
    auto para = [&](const char* label, double v, const CourbeLoi& c, const char* label_courbe) {
      sort << label;
      if (c)
      {
        sort << "1" << label_courbe;
        LesCourbes1D::Ecriture_pour_base_info(sort, cas, c.get());
      }
      else
        sort << "0" << " " << v << " ";
    };
    sort << "  HYSTERESIS_BULK ";
    // The order here is np, Qzero, mu, which is not that of the data file. The restart reader
    // follows this order, and swapping two lines on one side alone would exchange the values
    // without any error.
    para("  param_prager_(np) ", xnp, xnp_temperature, " fonction_xnp_temperature ");
    para(" limite_plasticite_(Q0) ", Qzero, Qzero_temperature, " fonction_Qzero_temperature ");
    para(" param_xmu_(mu) ", xmu, xmu_temperature, " fonction_xmu_temperature ");
    sort << "\n tolerance_algo_newton_equadiff:_absolue= " << tolerance_residu << " relative= " << tolerance_residu_rel
         << " nb_boucle_maxi " << nb_iteration_maxi << " maxi_delta_var_sig_sur_iter_pour_Newton "
         << maxi_delta_var_sig_sur_iter_pour_Newton << " tolerance_coincidence " << tolerance_coincidence;
    sort << "\n type_resolution_equa_constitutive " << type_de_resolution << " cas_kutta " << cas_kutta
         << " erreurAbsolue " << erreurAbsolue << " erreurRelative " << erreurRelative << " ";
    sort << " nb_maxInvCoinSurUnPas " << nb_maxInvCoinSurUnPas << " "
         << " depassement_Q0 " << depassement_Q0 << " ";
    Affiche_niveau_affichage(sort, cas);
    sort << " sortie_post " << sortie_post << " ";
    // the two solver limits, read back only when present
    sort << " nb_dichotomie_maxi " << nb_dichotomie_maxi << " nbMaxiAppel " << nbMaxiAppel << " ";
    // which stress thresholds the block gave (the others follow Qzero)
    sort << " seuils_donnes " << seuils_donnes_ << " ";
  }
  Ecriture_don_base_info(sort, cas);
}

// Apart from the leading keyword and the two optional words near the end, labels are read into mot
// and not compared, so a field is recognised by its position alone. Adding or moving one means
// changing the writer in the same way.
void Hysteresis_bulk::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                            LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    // the law's own copy of its keyword, after the one the registry read
    ent >> mot;
    KV_VERIF(mot == "HYSTERESIS_BULK", "\n erreur en lecture de la loi : HYSTERESIS_BULK, on attendait le mot cle : "
                                       "HYSTERESIS_BULK "
                                           << " et on a lue: " << mot << "\n Hysteresis_bulk::Lecture_base_info_loi(...");
    // For "param_prager_(np) 0 2.5" the label goes into mot, the flag gives false and 2.5 goes
    // into v. With a flag of 1, the second label is skipped and the curve is read instead.
    auto para = [&](double& v, CourbeLoi& c) {
      bool avec = false;
      ent >> mot >> avec;
      if (avec)
      {
        ent >> mot;
        c.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, c.Relache()));
        thermo_dependant = true;
      }
      else
      {
        ent >> v;
        // A curve left from before the restart has to go, because its mere presence would make the
        // number just read be ignored.
        c.Change(nullptr);
      }
    };
    para(xnp, xnp_temperature);
    para(Qzero, Qzero_temperature);
    para(xmu, xmu_temperature);
    ent >> mot >> tolerance_residu >> mot >> tolerance_residu_rel >> mot >> nb_iteration_maxi >> mot >>
        maxi_delta_var_sig_sur_iter_pour_Newton >> mot >> tolerance_coincidence;
    ent >> mot >> type_de_resolution >> mot >> cas_kutta >> mot >> erreurAbsolue >> mot >> erreurRelative;
    ent >> mot >> nb_maxInvCoinSurUnPas >> mot >> depassement_Q0;
    Lecture_permet_affichage(ent, cas, lesFonctionsnD);
    ent >> mot >> sortie_post;
    // The stream is checked before the optional fields are tried, because the clear used to step
    // back over a foreign word would also wipe out an earlier failure.
    KV_VERIF(!ent.fail(), "\n erreur en lecture de la loi : HYSTERESIS_BULK, parametres illisibles "
                              << "\n Hysteresis_bulk::Lecture_base_info_loi(...");
    // The place is noted before the word is read, so that a word belonging to the next part can be
    // given back to it.
    const std::streampos position = ent.tellg();
    ent >> mot;
    if (mot == "nb_dichotomie_maxi")
    {
      ent >> nb_dichotomie_maxi >> mot >> nbMaxiAppel;
      KV_VERIF(!ent.fail(), "\n erreur en lecture de la loi : HYSTERESIS_BULK, parametres illisibles "
                                << "\n Hysteresis_bulk::Lecture_base_info_loi(...");
    }
    else
    {
      // an older record: the base's part follows
      ent.clear();
      // A seek has no effect on a stream in failure, which is why the state is cleared first.
      ent.seekg(position);
    }
    // a record without the word is older: its thresholds were stress values
    seuils_donnes_ = seuils_tous;
    // This word is tested separately from the solver limits, so a record may hold those and still
    // lack the thresholds; the value set just above then stands.
    const std::streampos position_seuils = ent.tellg();
    ent >> mot;
    if (!ent.fail() && mot == "seuils_donnes")
    {
      ent >> seuils_donnes_;
      // The value is a set of bits, so a negative number or one above the full set is refused.
      KV_VERIF(!ent.fail() && seuils_donnes_ >= 0 && seuils_donnes_ <= seuils_tous,
               "\n erreur en lecture de la loi : HYSTERESIS_BULK, seuils_donnes illisible "
                   << "\n Hysteresis_bulk::Lecture_base_info_loi(...");
    }
    else
    {
      ent.clear();
      ent.seekg(position_seuils);
    }
    // The solver objects still hold the limits from construction, and the restored values reach
    // them only through these calls.
    alg_zero.Modif_prec_res_abs(tolerance_residu);
    alg_zero.Modif_prec_res_rel(tolerance_residu_rel);
    alg_zero.Modif_iter_max(nb_iteration_maxi);
    alg_zero.Modif_nbMaxiIncre(nb_dichotomie_maxi);
    alg_edp.Modif_nbMaxiAppel(nbMaxiAppel);
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ moduli

double Hysteresis_bulk::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // The call refreshes the member mu from its curve, so it changes the object. Without a curve or
  // a temperature the last value is kept; mu = 1000 gives 2600.
  if (xmu_temperature && temperature != nullptr)
    xmu = xmu_temperature->Valeur(*temperature);
  return 2.6 * xmu;
}

// This form knows nothing of the stress state and returns mu itself, after the same refresh from
// the curve; the form taking a saved state gives a tangent slope.
double Hysteresis_bulk::Module_compressibilite_equivalent(Enum_dure, const Deformation&)
{
  if (xmu_temperature && temperature != nullptr)
    xmu = xmu_temperature->Valeur(*temperature);
  return xmu;
}

double Hysteresis_bulk::Module_compressibilite_equivalent(Enum_dure, const Deformation&, SaveResul* saveResul)
{
  Init_thermo_dependance();
  // A null pointer and a saved state of another type both give null here, and the answer is then
  // the initial slope 2 mu.
  const auto* save = dynamic_cast<const SaveResulHysteresis_bulk*>(saveResul);
  if (save == nullptr)
    return 2. * xmu;
  // References stored for the step under way take precedence over the older ones, and the front
  // element is the one used. When the step has none, MPr_R must hold at least one element, since
  // front on an empty container is undefined.
  const double ref = save->MPr_R_t_a_tdt.empty() ? save->MPr_R.front() : save->MPr_R_t_a_tdt.front();
  return Pente(save->MPr_tdt - ref, save->wprime_tdt);
}

// The slope is 2 mu (1 - (Q / (Qzero w'))^np), with Q the size of the stress change since the
// reference, whatever its sign. For mu = 1000, Qzero = 200, w' = 1 and Q = 100 it is 1000 with np
// = 1 and 1500 with np = 2. It reaches zero at Q = 200 and is negative beyond.
double Hysteresis_bulk::Pente(double delta_MPr_Ratdt_, double wprime_) const
{
  const double Q = std::fabs(delta_MPr_Ratdt_);
  // A negligible Q skips the division and the power, which leaves the full slope 2 mu right after
  // a reversal. Otherwise Qzero w' must be positive: zero would divide by zero, and a negative
  // base with a non-integer np gives no number.
  const double c = (Q >= ConstMath::petit) ? std::pow(Q / (Qzero * wprime_), xnp) : 0.;
  return 2. * xmu * (1. - c);
}

double Hysteresis_bulk::HsurH0(SaveResul*) const
{
  std::cout << "\n Hysteresis_bulk::HsurH0(.. , methode non implante pour l'instant ";
  Sortie(1);
  return 0.;
}
