/*
 * Reads, checks, prints, saves and restores the parameters of a one-dimensional hysteresis law,
 * and fills its output quantities. Each of np, mu and Qzero is either a number or a curve of the
 * temperature; an optional block then sets how the stress is integrated, by a linearised solve or
 * by Runge-Kutta. The settings live in the law's own fields and act on the two solvers only once
 * Reglage_solveurs has copied them there, so it must follow each change of these fields. The
 * restart writer and reader have to stay in step word by word, as labels are mostly skipped
 * unchecked.
 */
#include "laws/hysteresis/Hysteresis1D.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/framework/VerifCoefLoi.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur3BH.h"

namespace {

const char* const ligne_methode_H1D = "\n Hysteresis1D::LectureDonneesParticulieres  ";
const char* const ligne_methode_H1D_suite = "(UtilLecture * entreePrinc) ";

// Common end of a failed parameter reading: the caller first prints what was expected, then this
// adds the method's name and throws, so nothing after the call is run.
[[noreturn]] void Erreur_lecture_H1D()
{
  std::cout << ligne_methode_H1D << ligne_methode_H1D_suite << std::endl;
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// The five integration indicators, in the order of the record's table.
const EnumTypeQuelconque indicateurs_H1D[5] = {NB_INCRE_TOTAL_RESIDU, NB_ITER_TOTAL_RESIDU, NB_APPEL_FCT,
                                               NB_STEP, ERREUR_RK};

}  // namespace

// ------------------------------------------------------------------ construction

Hysteresis1D::Hysteresis1D()
    : Loi_comp_abstraite(HYSTERESIS_1D, CAT_MECANIQUE, 1),
      xnp(ConstMath::tresgrand),
      xmu(ConstMath::tresgrand),
      Qzero_(ConstMath::tresgrand)
{
  // np, mu and Qzero start at tresgrand, which stands for "not given" and is what TestComplet
  // looks for. The solvers receive the default settings at once, so that they agree with the
  // fields even if no block is read.
  Reglage_solveurs();
}

// The copy is written out by hand: a member left out of this list would silently take its default
// value instead of that of a. The curves are copied along with the numbers, since either may be
// the one in use.
Hysteresis1D::Hysteresis1D(const Hysteresis1D& a)
    : Loi_comp_abstraite(a),
      xnp(a.xnp),
      xmu(a.xmu),
      Qzero_(a.Qzero_),
      xnp_temperature(a.xnp_temperature),
      xmu_temperature(a.xmu_temperature),
      Qzero_temperature(a.Qzero_temperature),
      tolerance_residu_(a.tolerance_residu_),
      tolerance_residu_rel_(a.tolerance_residu_rel_),
      maxi_delta_var_sig_sur_iter_pour_Newton_(a.maxi_delta_var_sig_sur_iter_pour_Newton_),
      tolerance_coincidence_(a.tolerance_coincidence_),
      nb_iteration_maxi_(a.nb_iteration_maxi_),
      nb_dichotomie_maxi_(a.nb_dichotomie_maxi_),
      type_de_resolution_(a.type_de_resolution_),
      nb_maxInvCoinSurUnPas_(a.nb_maxInvCoinSurUnPas_),
      sortie_post_(a.sortie_post_),
      cas_kutta_(a.cas_kutta_),
      erreurAbsolue_(a.erreurAbsolue_),
      erreurRelative_(a.erreurRelative_),
      nbMaxiAppel_(a.nbMaxiAppel_),
      seuils_donnes_(a.seuils_donnes_),
      alg_zero(a.alg_zero),
      alg_edp(a.alg_edp)
{
  Reglage_solveurs();
}

// Hands the tolerances and the limits on iterations, subdivisions and calls to the two solvers. It
// runs at construction, after the data are read and after a restart. cas_kutta_, erreurAbsolue_
// and erreurRelative_ are not passed on here, nor are the display levels, which are set
// separately.
void Hysteresis1D::Reglage_solveurs()
{
  alg_zero.Modif_prec_res_abs(tolerance_residu_);
  alg_zero.Modif_prec_res_rel(tolerance_residu_rel_);
  alg_zero.Modif_iter_max(nb_iteration_maxi_);
  alg_zero.Modif_nbMaxiIncre(nb_dichotomie_maxi_);
  alg_edp.Modif_nbMaxiAppel(nbMaxiAppel_);
}

// ------------------------------------------------------------------ reading

void Hysteresis1D::Lecture_parametre_courbe(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, const char* cle,
                                            const char* message, const char* etiquette, CourbeLoi& courbe)
{
  thermo_dependant = true;
  std::string mot;
  *entreePrinc->flot_donnee >> mot;
  // The caller found the keyword somewhere on the line; here it must also be the very next word.
  // With "np= 2 np_thermo_dependant_ c" the word read is 2, and the reading is refused.
  if (mot != cle)
  {
    std::cout << message << " suivi du nom d'une courbe de charge ou de la courbe elle meme ";
    entreePrinc->MessageBuffer(etiquette);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  courbe.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
  // Moves on to the next record, so whatever follows a curve, be it the next parameter or the
  // settings keyword, has to start a new line.
  entreePrinc->NouvelleDonnee();
}

void Hysteresis1D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                               LesFonctions_nD& lesFonctionsnD)
{
  // Looks in the text of the current record without moving the stream. The text is fetched at each
  // call, so the answer follows the reader when it changes line.
  auto contient = [&](const char* mot) { return entreePrinc->ligne_filtree.find(mot) != std::string::npos; };
  std::string mot;
  // whether the last item read was a curve: the reader then stands on the next record
  bool apres_courbe = false;

  *entreePrinc->flot_donnee >> mot;
  if (mot != "np=")
  {
    std::cout << "\n erreur en lecture du parametre de prager "
              << " on attendait la chaine : np= ";
    Erreur_lecture_H1D();
  }
  // The choice between curve and number is made on the text of the line, before anything is
  // extracted: trying to read a number first would put the stream in failure on a keyword.
  if (contient("np_thermo_dependant_"))
  {
    Lecture_parametre_courbe(entreePrinc, lesCourbes1D, "np_thermo_dependant_",
                             "\n erreur en lecture de la thermodependance de np, on aurait du lire le mot cle "
                             "np_thermo_dependant_",
                             "**erreur2 Hysteresis1D::LectureDonneesParticulieres (...**", xnp_temperature);
    apres_courbe = true;
  }
  else
  {
    *entreePrinc->flot_donnee >> xnp;
    // Zero is refused along with negative values. A failed extraction is caught by the same test,
    // as with a word in place of the number.
    if (entreePrinc->flot_donnee->fail() || xnp <= 0.)
    {
      std::cout << "\n erreur en lecture du parametre de prager np= " << xnp << " il doit etre superieur a 0 ! ";
      Erreur_lecture_H1D();
    }
    apres_courbe = false;
  }

  *entreePrinc->flot_donnee >> mot;
  // This word is taken from the same line when np was a number, and from the following line when
  // it was a curve.
  if (mot != "mu=")
  {
    std::cout << "\n erreur en lecture du coefficient mu de lame "
              << " on attendait la chaine : mu= ";
    Erreur_lecture_H1D();
  }
  if (contient("mu_thermo_dependant_"))
  {
    Lecture_parametre_courbe(entreePrinc, lesCourbes1D, "mu_thermo_dependant_",
                             "\n erreur en lecture de la thermodependance de mu, on aurait du lire le mot cle "
                             "mu_thermo_dependant_",
                             "**erreur3 Hysteresis1D::LectureDonneesParticulieres (...**", xmu_temperature);
    apres_courbe = true;
  }
  else
  {
    *entreePrinc->flot_donnee >> xmu;
    if (entreePrinc->flot_donnee->fail())
    {
      std::cout << "\n erreur en lecture du coefficient mu de lame ";
      Erreur_lecture_H1D();
    }
    // A zero mu is accepted, whereas np and Qzero must be strictly positive when given as numbers.
    // Values that come from a curve are not checked here.
    VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), "mu=", xmu, VerifCoefLoi::POSITIF_OU_NUL);
    apres_courbe = false;
  }

  *entreePrinc->flot_donnee >> mot;
  if (mot != "Qzero=")
  {
    std::cout << "\n erreur en lecture de la limite de saturation Qzero "
              << " on attendait la chaine : Qzero= ";
    Erreur_lecture_H1D();
  }
  if (contient("Qzero_thermo_dependant_"))
  {
    Lecture_parametre_courbe(entreePrinc, lesCourbes1D, "Qzero_thermo_dependant_",
                             "\n erreur en lecture de la thermodependance de Qzero, on aurait du lire le mot cle "
                             "Qzero_thermo_dependant_",
                             "**erreur4 Hysteresis1D::LectureDonneesParticulieres (...**", Qzero_temperature);
    apres_courbe = true;
  }
  else
  {
    *entreePrinc->flot_donnee >> Qzero_;
    if (entreePrinc->flot_donnee->fail())
    {
      std::cout << "\n erreur en lecture de la limite de saturation Qzero ";
      Erreur_lecture_H1D();
    }
    // the flow divides by Qzero
    VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), "Qzero=", Qzero_, VerifCoefLoi::STRICTEMENT_POSITIF);
    apres_courbe = false;
  }
  // the data record read out: at most the opening keyword of the settings is left on it
  if (!apres_courbe)
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {"avec_parametres_de_reglage_"});

  // The keyword is sought on the current record: the line holding the number of Qzero, or the line
  // after its curve.
  if (contient("avec_parametres_de_reglage_"))
  {
    Lecture_reglages(entreePrinc, lesFonctionsnD);
    // Lecture_reglages stops on the line that holds the closing keyword, without going past it.
    // The common reading below must therefore move to the next record itself, even when Qzero was
    // a curve.
    apres_courbe = false;
  }
  // Done with or without a block, once all the fields have their final values; before this call
  // the solvers still work with the earlier settings.
  Reglage_solveurs();
  alg_zero.Modif_affichage(Permet_affichage());
  // after a curve the record after the law's data is already the current one
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, !apres_courbe);
}

void Hysteresis1D::Lecture_reglages(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD)
{
  auto contient = [&](const char* mot) { return entreePrinc->ligne_filtree.find(mot) != std::string::npos; };
  const char* const etiquette = "** erreur5 des parametres de reglage de la loi de comportement d'hyteresis**";
  const char* const fin = "fin_parametres_reglage_Hysteresis_";
  MotCle motCle(Tableau<std::string>{});
  // a block that does not give the resolution keeps the linearised one
  type_de_resolution_ = 1;
  // Leaves the line of the opening keyword: the settings are read from the following line on.
  entreePrinc->NouvelleDonnee();
  // A global keyword on the current line means that the block ran into the next section of the
  // data because its closing word is absent. Stopping here gives a clear message instead of an
  // unknown setting later on.
  auto verifie_section = [&]() {
    if (motCle.SimotCle(entreePrinc->ligne_filtree) && !contient(fin))
    {
      std::cout << "\n erreur de lecture des parametre de reglage d'hysteresis: on n'a pas trouve le mot cle "
                << " fin_parametres_reglage_Hysteresis_ et par contre la ligne courante contient un mot cle global  ";
      entreePrinc->MessageBuffer(etiquette);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  };
  std::string nom;
  // Takes one keyword and its value per turn, several pairs being allowed on a line. The test
  // looks at the whole line, so the closing keyword belongs on a line of its own: once it is on
  // the current line, no further turn begins.
  while (!contient(fin))
  {
    verifie_section();
    *entreePrinc->flot_donnee >> nom;
    // Running out of words on a line is the normal way to reach the next one: the extraction fails
    // at the end of the stream, a new record is loaded and its first word is taken as the keyword.
    // A failure without end of stream is a real error.
    if (entreePrinc->flot_donnee->fail())
    {
      if (!entreePrinc->flot_donnee->eof())
      {
        std::cout << "\n erreur de lecture inconnue  ";
        entreePrinc->MessageBuffer(etiquette);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      if (nom != fin)
      {
        entreePrinc->NouvelleDonnee();
        verifie_section();
        *entreePrinc->flot_donnee >> nom;
      }
    }
    // Bound after the possible change of record, so that the value is read from the same line as
    // its keyword.
    std::istream& flot = *entreePrinc->flot_donnee;
    if (nom == "type_de_resolution_")
    {
      // A word in place of the number stores 0, which the range test below refuses as well.
      flot >> type_de_resolution_;
      // only the linearised (1) and the Runge-Kutta (2) resolutions compute a stress
      if (type_de_resolution_ < 1 || type_de_resolution_ > 2)
      {
        std::cout << "\n erreur en lecture du type de resolution, on attendait un nombre compris entre 1 et 6 "
                  << " et on a lu : " << type_de_resolution_ << " ce cas n'est pas implante (cf. doc) "
                  << "\n Hysteresis1D::Lecture_reglages(... ";
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    }
    else if (nom == "nb_iteration_maxi_")
      flot >> nb_iteration_maxi_;
    else if (nom == "nb_dichotomie_maxi_")
      flot >> nb_dichotomie_maxi_;
    else if (nom == "tolerance_residu_")
    {
      flot >> tolerance_residu_;
      // Notes that this threshold was given as a stress value, so that it is not replaced by one
      // following Qzero. The Runge-Kutta absolute error and the coincidence tolerance have a bit
      // of their own; the relative tolerances have none. The bits are added with |=, so the order
      // of the keywords does not matter.
      seuils_donnes_ |= seuil_residu;
    }
    else if (nom == "tolerance_residu_rel_")
      flot >> tolerance_residu_rel_;
    else if (nom == "maxi_delta_var_sig_sur_iter_pour_Newton_")
      flot >> maxi_delta_var_sig_sur_iter_pour_Newton_;
    else if (nom == "cas_kutta_")
      flot >> cas_kutta_;
    else if (nom == "erreurAbsolue_")
    {
      flot >> erreurAbsolue_;
      seuils_donnes_ |= seuil_kutta;
    }
    else if (nom == "erreurRelative_")
      flot >> erreurRelative_;
    else if (nom == "nbMaxiAppel_")
      flot >> nbMaxiAppel_;
    else if (nom == "tolerance_coincidence_")
    {
      flot >> tolerance_coincidence_;
      seuils_donnes_ |= seuil_coincidence;
    }
    else if (nom == "nb_maxInvCoinSurUnPas_")
    {
      flot >> nb_maxInvCoinSurUnPas_;
      // beyond the limit the step is cut: 0 or less would cut every step with a reversal
      if (nb_maxInvCoinSurUnPas_ <= 0)
      {
        std::cout << "\n erreur en lecture de nb_maxInvCoinSurUnPas_: il doit etre strictement positif"
                  << " et on a lu : " << nb_maxInvCoinSurUnPas_ << "\n Hysteresis1D::Lecture_reglages(... ";
        entreePrinc->MessageBuffer(etiquette);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    }
    else if (nom == "permet_affichage_")
    {
      Lecture_permet_affichage(entreePrinc, lesFonctionsnD);
      // The Runge-Kutta solver takes the display level at once, while alg_zero receives it at the
      // end of LectureDonneesParticulieres.
      alg_edp.Change_niveau_affichage(Permet_affichage());
    }
    else if (nom == "sortie_post_")
      flot >> sortie_post_;
    else if (nom == fin)
    {
    }
    else
    {
      std::cout << "\n erreur en lecture d'un parametre, le mot cle est inconnu "
                << " on a lu : " << nom << std::endl;
      if (Permet_affichage() > 3)
        std::cout << "\n Hysteresis1D::Lecture_reglages(... ";
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
}

int Hysteresis1D::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  // The exact comparison is sound because the constructor stored this very constant. A curve makes
  // the number irrelevant. The three tests all run, so one call reports each parameter that is not
  // set.
  if (!xnp_temperature && xnp == ConstMath::tresgrand)
  {
    std::cout << " \n le parametre de prager n'est pas défini pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  if (!xmu_temperature && xmu == ConstMath::tresgrand)
  {
    std::cout << " \n le parametre de lame mu n'est pas défini pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  if (!Qzero_temperature && Qzero_ == ConstMath::tresgrand)
  {
    std::cout << " \n la limite de plasticite n'est pas défini pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  return ret;
}

// ------------------------------------------------------------------ printing, template

void Hysteresis1D::Affiche() const
{
  auto parametre = [](const char* nom, const CourbeLoi& c, double v) {
    std::cout << nom;
    if (c)
      std::cout << " fonction de la temperature: " << c->NomCourbe() << " ";
    else
      std::cout << v << " ";
  };
  std::cout << " \n loi_de_comportement d'hysteresis1D ";
  parametre(" \n np= ", xnp_temperature, xnp);
  parametre(" Qzero= ", Qzero_temperature, Qzero_);
  parametre(" mu= ", xmu_temperature, xmu);
  // Prints the settings of the chosen resolution only; those of the other one are kept in the
  // fields and still go into the restart record.
  if (type_de_resolution_ == 1)
    std::cout << "\n resolution linearisee (Newton): tolerance_residu_= " << tolerance_residu_
              << " tolerance_residu_rel_= " << tolerance_residu_rel_ << " nb_iteration_maxi_= " << nb_iteration_maxi_
              << " nb_dichotomie_maxi_= " << nb_dichotomie_maxi_
              << " maxi_delta_var_sig_sur_iter_pour_Newton_= " << maxi_delta_var_sig_sur_iter_pour_Newton_;
  else
    std::cout << "\n resolution par Runge-Kutta: cas_kutta_= " << cas_kutta_ << " erreurAbsolue_= " << erreurAbsolue_
              << " erreurRelative_= " << erreurRelative_ << " nbMaxiAppel_= " << nbMaxiAppel_;
  std::cout << "\n tolerance_coincidence_= " << tolerance_coincidence_
            << " nb_maxInvCoinSurUnPas_= " << nb_maxInvCoinSurUnPas_ << " ";
  Affiche_niveau_affichage();
  std::cout << " sortie_post_= " << sortie_post_ << " ";
  Affiche_don_classe_abstraite();
}

void Hysteresis1D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  // The example values go into the law's own fields and replace what these held; the template
  // below prints them from there.
  xnp = 1.;
  xmu = 1000.;
  Qzero_ = 200.;
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    // The stream belongs to the reader, so its precision is put back at the end of the template.
    const std::streamsize ancienne = sort.precision(6);
    sort << "\n# ......................................................................................"
         << "\n# |   loi d'hysteresis 1D: exposant de Prager np, coefficient de Lame mu, limite Qzero  |"
         << "\n# ......................................................................................"
         << "\n     np= " << xnp << "  mu= " << xmu << "  Qzero= " << Qzero_ << " ";
    if (rep != "o" && rep != "O" && rep != "0")
    {
      sort << "\n#  chaque parametre peut dependre de la temperature: a la place de la valeur on indique"
           << "\n#  le mot cle np_thermo_dependant_ (mu_thermo_dependant_, Qzero_thermo_dependant_) suivi"
           << "\n#  du nom d'une courbe existante ou d'une courbe definie a la suite, par exemple:"
           << "\n#    np= np_thermo_dependant_ courbe_np"
           << "\n#    mu= mu_thermo_dependant_ courbe_mu"
           << "\n#    Qzero= 200 "
           << "\n#  apres une courbe le parametre suivant commence une nouvelle ligne."
           << "\n#  parametres de reglage (facultatifs), en fin de la ligne des parametres:"
           << "\n#    np= 1  mu= 1000  Qzero= 200  avec_parametres_de_reglage_"
           << "\n#      type_de_resolution_ 1  nb_iteration_maxi_ 100  nb_dichotomie_maxi_ 4"
           << "\n#      tolerance_residu_ 1.e-3  tolerance_residu_rel_ 1.e-5"
           << "\n#      maxi_delta_var_sig_sur_iter_pour_Newton_ -1  tolerance_coincidence_ 1.e-3"
           << "\n#      nb_maxInvCoinSurUnPas_ 4"
           << "\n#    fin_parametres_reglage_Hysteresis_"
           << "\n#  ou bien avec une integration de Runge-Kutta:"
           << "\n#    np= 1  mu= 1000  Qzero= 200  avec_parametres_de_reglage_"
           << "\n#      type_de_resolution_ 2  cas_kutta_ 5  erreurAbsolue_ 1.e-3  erreurRelative_ 1.e-5"
           << "\n#      nbMaxiAppel_ 120"
           << "\n#    fin_parametres_reglage_Hysteresis_"
           << "\n#  dans le bloc, permet_affichage_ n fixe le niveau d'affichage de la loi et"
           << "\n#  sortie_post_ 1 stocke les indicateurs de resolution (sorties NB_INCRE_TOTAL_RESIDU,"
           << "\n#  NB_ITER_TOTAL_RESIDU, NB_APPEL_FCT, NB_STEP, ERREUR_RK).";
    }
    sort << std::endl;
    sort.precision(ancienne);
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

// ------------------------------------------------------------------ restart

void Hysteresis1D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
    // A flag says which form follows: 0 then the number, or 1 then a label and the curve. For np =
    // 1 the text is "param_prager_(np) 0 1". A label must stay a single word, because the reader
    // takes exactly one word for it.
    auto parametre = [&](const char* etiquette, const char* etiquette_courbe, const CourbeLoi& c, double v) {
      sort << etiquette;
      if (c)
      {
        sort << "1" << etiquette_courbe;
        LesCourbes1D::Ecriture_pour_base_info(sort, cas, c.get());
      }
      else
        sort << "0" << " " << v << " ";
    };
    sort << "  HYSTERESIS_1D ";
    // The order is np, Qzero, mu, unlike the np, mu, Qzero of the data file; Lecture_base_info_loi
    // relies on it.
    parametre("  param_prager_(np) ", " fonction_xnp_temperature ", xnp_temperature, xnp);
    parametre(" limite_plasticite_(Q0) ", " fonction_Qzero_temperature ", Qzero_temperature, Qzero_);
    parametre(" param_lame_(mu) ", " fonction_xmu_temperature ", xmu_temperature, xmu);
    sort << "\n tolerance_algo_newton_equadiff:_absolue= " << tolerance_residu_ << " relative= "
         << tolerance_residu_rel_ << " nb_boucle_maxi " << nb_iteration_maxi_
         << " maxi_delta_var_sig_sur_iter_pour_Newton " << maxi_delta_var_sig_sur_iter_pour_Newton_
         << " tolerance_coincidence " << tolerance_coincidence_;
    sort << "\n type_resolution_equa_constitutive " << type_de_resolution_ << " cas_kutta " << cas_kutta_
         << " erreurAbsolue " << erreurAbsolue_ << " erreurRelative " << erreurRelative_ << " ";
    sort << " nb_maxInvCoinSurUnPas " << nb_maxInvCoinSurUnPas_;
    Affiche_niveau_affichage(sort, cas);
    sort << " sortie_post " << sortie_post_ << " ";
    // These settings and the threshold bits come last, in this order, because the reader treats
    // each group as optional and tries them one after the other.
    sort << " nb_dichotomie_maxi " << nb_dichotomie_maxi_ << " nbMaxiAppel " << nbMaxiAppel_ << " ";
    // which stress thresholds the block gave (the others follow Qzero)
    sort << " seuils_donnes " << seuils_donnes_ << " ";
    // Restored before the base writes its part, which thus goes out at the stream's own precision.
    sort.precision(ancienne);
  }
  Ecriture_don_base_info(sort, cas);
}

void Hysteresis1D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                         LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    const char* methode = "\n Hysteresis1D::Lecture_base_info_loi(...";
    std::string mot;
    ent >> mot;
    KV_VERIF(mot == "HYSTERESIS_1D", "\n erreur en lecture de la loi : Hysteresis1D, on attendait le mot cle : "
                                     "HYSTERESIS_1D et on a lu "
                                         << mot << methode);
    // Reads back one parameter in either form. The label overwrites mot and is not compared with
    // anything, so only the order of the calls ties a value to its field.
    auto parametre = [&](CourbeLoi& c, double& v) {
      bool avec_courbe = false;
      ent >> mot >> avec_courbe;
      if (avec_courbe)
      {
        ent >> mot;
        c.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, c.Relache()));
      }
      else
      {
        ent >> v;
        // Any curve held before the restart has to go, since a curve, when present, takes
        // precedence over the number.
        c.Change(nullptr);
      }
    };
    parametre(xnp_temperature, xnp);
    parametre(Qzero_temperature, Qzero_);
    parametre(xmu_temperature, xmu);
    // Recomputed from the three parameters, so that a flag left by an earlier reading does not
    // survive; one curve is enough to set it.
    thermo_dependant = xnp_temperature || Qzero_temperature || xmu_temperature;
    ent >> mot >> tolerance_residu_ >> mot >> tolerance_residu_rel_ >> mot >> nb_iteration_maxi_ >> mot
        >> maxi_delta_var_sig_sur_iter_pour_Newton_ >> mot >> tolerance_coincidence_;
    ent >> mot >> type_de_resolution_ >> mot >> cas_kutta_ >> mot >> erreurAbsolue_ >> mot >> erreurRelative_;
    ent >> mot >> nb_maxInvCoinSurUnPas_;
    Lecture_permet_affichage(ent, cas, lesFonctionsnD);
    ent >> mot >> sortie_post_;
    KV_VERIF(!ent.fail(), "\n erreur en lecture des parametres de la loi " << methode);
    // settings of later records, absent from older ones
    const std::streampos position = ent.tellg();
    ent >> mot;
    if (!ent.fail() && mot == "nb_dichotomie_maxi")
    {
      ent >> nb_dichotomie_maxi_ >> mot >> nbMaxiAppel_;
      KV_VERIF(!ent.fail(), "\n erreur en lecture de nb_dichotomie_maxi ou de nbMaxiAppel " << methode);
    }
    else
    {
      // The word read belongs to what follows, for instance the base's part, and must be given
      // back. The error state is cleared first because seekg does nothing on a failed stream,
      // which is the case when the record ended here.
      ent.clear();
      ent.seekg(position);
    }
    // a record without the word is older: its thresholds were stress values
    seuils_donnes_ = seuils_tous;
    const std::streampos position_seuils = ent.tellg();
    ent >> mot;
    if (!ent.fail() && mot == "seuils_donnes")
    {
      ent >> seuils_donnes_;
      // The value is a combination of bits, so anything from 0 (no threshold given) to seuils_tous
      // (all given) is valid.
      KV_VERIF(!ent.fail() && seuils_donnes_ >= 0 && seuils_donnes_ <= seuils_tous,
               "\n erreur en lecture de seuils_donnes " << methode);
    }
    else
    {
      ent.clear();
      ent.seekg(position_seuils);
    }
    // Comes after the optional groups, since nb_dichotomie_maxi_ and nbMaxiAppel_ may just have
    // been replaced.
    Reglage_solveurs();
    alg_zero.Modif_affichage(Permet_affichage());
    alg_edp.Change_niveau_affichage(Permet_affichage());
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ moduli, output quantities

double Hysteresis1D::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // With a curve and a known temperature, xmu itself is overwritten by the value at that
  // temperature. Otherwise the value already in the field is used: xmu = 1000 gives 2600.
  if (xmu_temperature && temperature != nullptr)
    xmu = xmu_temperature->Valeur(*temperature);
  return 2.6 * xmu;
}

double Hysteresis1D::HsurH0(SaveResul*) const
{
  std::cout << "\n Hysteresis1D::HsurH0(.. , methode non implante pour l'instant ";
  Sortie(1);
  return 0.;
}

// Declares the quantities that Grandeur_particuliere will fill later. The two must agree on the
// slots: a quantity added here without a case there would keep a slot that is not written.
void Hysteresis1D::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  Ajoute_grandeur_scalaire(liTQ, NB_INVERSION, SIG11);
  {
    bool trouve = false;
    // The reference stress is a tensor and is therefore handled apart from the scalars. If the
    // list already has this quantity, its table gets one more slot; otherwise an entry with a
    // single slot is added.
    for (TypeQuelconque& q : liTQ)
      if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(SIGMA_REF))
      {
        auto& tab = dynamic_cast<Tab_Grandeur_TenseurBH&>(*q.Grandeur_pointee());
        tab.Change_taille(tab.Taille() + 1);
        trouve = true;
      }
    if (!trouve)
      liTQ.push_back(TypeQuelconque(SIGMA_REF, SIG11, Tab_Grandeur_TenseurBH(Tenseur3BH(), 1)));
  }
  Ajoute_grandeur_scalaire(liTQ, Q_SIG_HYST_R_A_T, SIG11);
  Ajoute_grandeur_scalaire(liTQ, Q_DELTA_SIG_HYST, SIG11);
  Ajoute_grandeur_scalaire(liTQ, FCT_AIDE, SIG11);
  // The integration indicators are offered only when the settings block asked for their storage.
  if (sortie_post_ != 0)
    for (EnumTypeQuelconque e : indicateurs_H1D)
      Ajoute_grandeur_scalaire(liTQ, e, SIG11);
}

// Walks the list and decal side by side, stopping at the end of the shorter. decal holds, for each
// quantity, the number of slots already filled: at 0 the value goes into slot 1 and the counter
// becomes 1, so the next writer uses slot 2. Quantities not handled here leave both slot and
// counter untouched.
void Hysteresis1D::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                         std::list<int>& decal) const
{
  const auto& rec = dynamic_cast<const SaveResulHysteresis1D&>(*saveResul);
  const double sig_tdt = rec.sigma_barre_BH_tdt(1, 1);
  // The reference stress is the front of the list of reversal stresses, or 0 as long as there has
  // been no reversal.
  const double ref = rec.sigma_barre_BH_R.empty() ? 0. : rec.sigma_barre_BH_R.front()(1, 1);
  auto id = decal.begin();
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    // An entry with an extended name of its own is not one of this law's quantities, even if its
    // identifier matches a case below.
    if (!enu.Nom_vide())
      continue;
    double valeur = 0.;
    switch (enu.EnumTQ())
    {
      case NB_INVERSION: valeur = static_cast<double>(rec.sigma_barre_BH_R.size()); break;
      case SIGMA_REF:
      {
        TenseurBH& T = dynamic_cast<Tab_Grandeur_TenseurBH&>(*it->Grandeur_pointee())
                           .Element(*id + 1)
                           .RefConteneurTenseur();
        // Only the 11 component has a meaning in one dimension; the others are reset so that no
        // earlier content shows in the output.
        T.Inita(0.);
        T.Coor(1, 1) = ref;
        // The tensor is written in place, so this case advances its counter itself and skips the
        // scalar write below.
        ++(*id);
        continue;
      }
      // Distance from the reference stress: with 150 now and -50 at the reversal, 200. The next
      // case measures the change over the step instead: from 120 to 150, 30.
      case Q_SIG_HYST_R_A_T: valeur = std::fabs(sig_tdt - ref); break;
      case Q_DELTA_SIG_HYST: valeur = std::fabs(sig_tdt - rec.sigma_barre_BH_t(1, 1)); break;
      case FCT_AIDE: valeur = rec.fonction_aide_tdt; break;
      case NB_INCRE_TOTAL_RESIDU:
      case NB_ITER_TOTAL_RESIDU:
      case NB_APPEL_FCT:
      case NB_STEP:
      case ERREUR_RK:
      {
        // The search needs no bound, as the five case labels above are exactly the entries of
        // indicateurs_H1D; a label added to one must be added to the other.
        int k = 0;
        while (indicateurs_H1D[k] != enu.EnumTQ())
          ++k;
        // Table positions start at 1: NB_STEP is found at k = 3 and read in element 4. A point
        // whose table is too short, or empty because nothing was stored, gives 0.
        valeur = (rec.indicateurs_resolution_t.Taille() > k) ? rec.indicateurs_resolution_t(k + 1) : 0.;
        break;
      }
      default: continue;
    }
    dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee())(*id + 1) = valeur;
    ++(*id);
  }
}
