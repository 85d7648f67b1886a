/*
 * Sets up, copies, reads, checks and prints the parameters of a three-dimensional hysteresis law.
 * Data enter through LectureDonneesParticulieres, which takes np, mu and Qzero in a fixed order,
 * each as a constant or a temperature curve, then the optional curve blocks, and hands the
 * numerical settings to Lecture_reglages. The settings live in members and are also pushed into
 * two solvers, alg_zero and alg_edp, so a changed setting must be pushed again to take effect.
 * ConstMath::tresgrand marks a parameter that has no constant value, and TestComplet relies on
 * that mark. Reading works record by record, so knowing whether the reader has already moved to
 * the next record matters at nearly each step.
 */
#include "laws/hysteresis/Hysteresis3D.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "enums/Enum_comp.h"
#include "frame/ConstMath.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/framework/VerifCoefLoi.h"

// ------------------------------------------------------------------ construction

Hysteresis3D::Hysteresis3D()
    : Loi_comp_abstraite(HYSTERESIS_3D, CAT_MECANIQUE, 3),
      xnp_lu(ConstMath::tresgrand),
      xnp(ConstMath::tresgrand),
      xmu_lu(ConstMath::tresgrand),
      xmu(ConstMath::tresgrand),
      Qzero_lu(ConstMath::tresgrand),
      Qzero(ConstMath::tresgrand),
      tolerance_coincidence_(100. * 1.e-3),
      tolerance_centre_(100. * 1.e-3),
      mini_rayon_(ConstMath::pasmalpetit),
      residu(9),
      x_depart(9),
      x_solution(9),
      y_depart(9),
      dy_depart(9),
      y_fin(9),
      dy_fin(9),
      estime_erreur(9),
      mat_tangente(9, 9, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT)
{
  // The body derives both tolerances again from the member tolerance_residu_, so they follow its
  // initial value rather than the literal of the initialiser list. With a residual tolerance of
  // 1.e-3 each becomes 0.1. This happens once: a tolerance_residu_ read later from the data does
  // not change them, and they then have keywords of their own.
  tolerance_coincidence_ = 100. * tolerance_residu_;
  tolerance_centre_ = 100. * tolerance_residu_;
  // Each of these arrays is a 9 by 9 matrix stored flat, hence 81 entries; they start at zero so
  // nothing reads an undefined value before the first computation.
  for (int k = 0; k < 81; ++k) K_derniere[k] = M_tangente[k] = G_trav[k] = A_trav[k] = A_chaine[k] = B_chaine[k] = 0.;
  // Comes last because it passes member values on to the solvers, so they must hold their final
  // initial values by now.
  Configure_solveurs();
}

// Copies parameters, curves and settings, but not the working state: the vectors and the tangent
// matrix are built afresh with size 9. The solvers are not taken from the source either; they are
// rebuilt and then configured from the copied settings. A new setting member must be added to this
// list, or copies of the law will silently fall back to its initial value.
Hysteresis3D::Hysteresis3D(const Hysteresis3D& a)
    : Loi_comp_abstraite(a),
      xnp_lu(a.xnp_lu),
      xnp(a.xnp),
      xmu_lu(a.xmu_lu),
      xmu(a.xmu),
      Qzero_lu(a.Qzero_lu),
      Qzero(a.Qzero),
      fonction_xnp_temperature(a.fonction_xnp_temperature),
      fonction_xmu_temperature(a.fonction_xmu_temperature),
      fonction_Qzero_temperature(a.fonction_Qzero_temperature),
      avec_phaseDeltaSig(a.avec_phaseDeltaSig),
      avec_phaseEps(a.avec_phaseEps),
      fonction_xnp_phase(a.fonction_xnp_phase),
      fonction_xmu_phase(a.fonction_xmu_phase),
      fonction_Qzero_phase(a.fonction_Qzero_phase),
      avec_defEquivalente(a.avec_defEquivalente),
      fonction_xnp_defEqui(a.fonction_xnp_defEqui),
      fonction_Qzero_defEqui(a.fonction_Qzero_defEqui),
      avec_phase_paradefEqui(a.avec_phase_paradefEqui),
      fonction_coef_paradefEqui(a.fonction_coef_paradefEqui),
      coef_paradefEqui(a.coef_paradefEqui),
      type_de_resolution_(a.type_de_resolution_),
      type_calcul_comportement_tangent_(a.type_calcul_comportement_tangent_),
      nb_iteration_maxi_(a.nb_iteration_maxi_),
      nb_dichotomie_maxi_(a.nb_dichotomie_maxi_),
      tolerance_residu_(a.tolerance_residu_),
      tolerance_residu_rel_(a.tolerance_residu_rel_),
      maxi_delta_var_sig_sur_iter_pour_Newton_(a.maxi_delta_var_sig_sur_iter_pour_Newton_),
      cas_kutta_(a.cas_kutta_),
      erreurAbsolue_(a.erreurAbsolue_),
      erreurRelative_(a.erreurRelative_),
      nbMaxiAppel_(a.nbMaxiAppel_),
      tolerance_coincidence_(a.tolerance_coincidence_),
      tolerance_centre_(a.tolerance_centre_),
      mini_rayon_(a.mini_rayon_),
      nb_maxInvCoinSurUnPas_(a.nb_maxInvCoinSurUnPas_),
      force_phi_zero_si_negatif_(a.force_phi_zero_si_negatif_),
      depassement_Q0_(a.depassement_Q0_),
      type_de_transport_memorisation_(a.type_de_transport_memorisation_),
      niveau_bascule_fct_aide_(a.niveau_bascule_fct_aide_),
      min_angle_trajet_neutre_(a.min_angle_trajet_neutre_),
      possibilite_cosAlphaNegatif_(a.possibilite_cosAlphaNegatif_),
      mini_Qsig_pour_phase_sigma_Oi_tdt_(a.mini_Qsig_pour_phase_sigma_Oi_tdt_),
      mini_QepsilonBH_(a.mini_QepsilonBH_),
      seuils_donnes_(a.seuils_donnes_),
      avecVarWprimeS_(a.avecVarWprimeS_),
      sortie_post_(a.sortie_post_),
      residu(9),
      x_depart(9),
      x_solution(9),
      y_depart(9),
      dy_depart(9),
      y_fin(9),
      dy_fin(9),
      estime_erreur(9),
      mat_tangente(9, 9, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT)
{
  // The source's matrices are deliberately left behind: a copy starts with zeroed work arrays,
  // like a newly built law.
  for (int k = 0; k < 81; ++k) K_derniere[k] = M_tangente[k] = G_trav[k] = A_trav[k] = A_chaine[k] = B_chaine[k] = 0.;
  Configure_solveurs();
  // Configure_solveurs does not deal with display levels, so they are carried over here. The
  // levels are read from the recorded alg_zero_affichage and alg_edp_affichage, and recorded again
  // so that a copy of this copy gets them too.
  alg_zero.Modif_affichage(a.alg_zero_affichage);
  alg_zero_affichage = a.alg_zero_affichage;
  alg_edp.Change_niveau_affichage(a.alg_edp_affichage);
  alg_edp_affichage = a.alg_edp_affichage;
}

// Pushes the settings held in members into the two solvers. Both constructors call it, and so does
// Lecture_reglages after a new absolute residual tolerance. Repeating the call does no harm, since
// it just writes the current member values again.
void Hysteresis3D::Configure_solveurs()
{
  // The absolute tolerance goes through Seuil with its own flag, whereas the relative one on the
  // next line is passed as it stands.
  alg_zero.Modif_prec_res_abs(Seuil(seuil_residu, tolerance_residu_));
  alg_zero.Modif_prec_res_rel(tolerance_residu_rel_);
  alg_zero.Modif_iter_max(static_cast<double>(nb_iteration_maxi_));
  alg_zero.Modif_nbMaxiIncre(nb_dichotomie_maxi_);
  alg_edp.Modif_nbMaxiAppel(nbMaxiAppel_);
}

// Gives the same huge value whatever the saved state, which is not consulted.
double Hysteresis3D::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

// ------------------------------------------------------------------ reading

Courbe1D* Hysteresis3D::Lecture_courbe_loi(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D)
{
  // Moves to the next record as soon as the curve is read, so whatever follows a curve in the data
  // has to start on a new line. Callers must note this in sur_record_suivant, otherwise the final
  // step would skip a record.
  Courbe1D* c = Lecture_courbe(entreePrinc, lesCourbes1D);
  entreePrinc->NouvelleDonnee();
  return c;
}

// Reads the whole data block of the law. Each option is looked for in the record that is current
// when its turn comes, so the order is fixed: the three parameters, phase, equivalent strain,
// total-strain phase, then settings. Bad input throws ErrNouvelleDonnee(-1) and leaves the values
// already read in the object.
void Hysteresis3D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                               LesFonctions_nD& lesFonctionsnD)
{
  // Searches the whole current record, including the words already extracted, and consumes
  // nothing. This allows a look ahead before deciding how to read the next word, but a match says
  // nothing about where the keyword stands.
  auto contient = [&](const char* mot) { return entreePrinc->ligne_filtree.find(mot) != std::string::npos; };
  const char* const courbe_C = " suivi du nom d'une courbe de charge ou de la courbe elle meme ";
  auto lieu_A = []() {
    std::cout << "\n Hysteresis3D::LectureDonneesParticulieres  "
              << "(UtilLecture * entreePrinc) " << "\n";
  };
  // true when the reader stands on a record not yet looked at (after a curve, or after a
  // keyword that moves to the next record)
  bool sur_record_suivant = false;
  std::string mot;

  // a parameter: a constant, or a curve of the temperature after its keyword
  auto parametre = [&](const char* cle, const char* thermo, CourbeLoi& courbe, double& valeur,
                       const char* erreur_cle, const char* erreur_thermo, const char* etiquette) {
    *entreePrinc->flot_donnee >> mot;
    // The key must be the very next word, which enforces the order np, mu, Qzero. Constants can
    // share one record, as in "np= 1 mu= 1000 Qzero= 200"; after a curve the next key is expected
    // at the start of the following record.
    if (mot != cle)
    {
      std::cout << erreur_cle << " on attendait la chaine : " << cle << " et on a lue " << mot;
      lieu_A();
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    // The choice between constant and curve is made by looking ahead in the record. The keyword
    // must then directly follow the key: "np= 3 np_thermo_dependant_" enters this branch, reads
    // "3" and is refused.
    if (contient(thermo))
    {
      // One temperature curve is enough to make the whole law depend on temperature; the flag is
      // raised here and not lowered by the other parameters.
      thermo_dependant = true;
      *entreePrinc->flot_donnee >> mot;
      if (mot != thermo)
      {
        std::cout << erreur_thermo << courbe_C;
        if (std::string(cle) == "np=")
          std::cout << "\n";
        entreePrinc->MessageBuffer(etiquette);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      // The constant in valeur is left as it was, so on a newly built law it stays at tresgrand.
      // Returning false tells the caller to skip its range check, because there is no constant to
      // test.
      courbe.Change(Lecture_courbe_loi(entreePrinc, lesCourbes1D));
      sur_record_suivant = true;
      return false;
    }
    // Returning true means a constant was read, and the caller then applies the range that suits
    // this parameter.
    valeur = VerifCoefLoi::Lit(*entreePrinc, Id_comport(), cle, VerifCoefLoi::FINI);
    sur_record_suivant = false;
    return true;
  };

  // 1-3: np, mu, Qzero
  if (parametre("np=", "np_thermo_dependant_", fonction_xnp_temperature, xnp,
                "\n erreur en lecture du parametre de prager ",
                "\n erreur en lecture de la thermodependance de np, on aurait du lire le mot cle np_thermo_dependant_",
                "**erreur2 Hysteresis3D::LectureDonneesParticulieres (...**"))
  {
    // Zero is refused as well as negative values. The test covers a constant only; the values of a
    // temperature curve are not examined here.
    if (xnp <= 0.)
    {
      std::cout << "\n erreur en lecture du parametre de prager np= " << xnp << " il doit etre superieur a 0 ! ";
      lieu_A();
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
  if (parametre("mu=", "mu_thermo_dependant_", fonction_xmu_temperature, xmu,
                "\n erreur en lecture du coefficient mu de lame ",
                "\n erreur en lecture de la thermodependance de mu, on aurait du lire le mot cle mu_thermo_dependant_",
                "**erreur3 Hysteresis3D::LectureDonneesParticulieres (...**"))
    VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), "mu=", xmu, VerifCoefLoi::POSITIF_OU_NUL);
  // the flow divides by Qzero
  if (parametre("Qzero=", "Qzero_thermo_dependant_", fonction_Qzero_temperature, Qzero, "",
                "\n erreur en lecture de la thermodependance de Qzero, on aurait du lire le mot cle "
                "Qzero_thermo_dependant_",
                "**erreur4 Hysteresis3D::LectureDonneesParticulieres (...**"))
    VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), "Qzero=", Qzero, VerifCoefLoi::STRICTEMENT_POSITIF);
  // 4: the reference values
  xnp_lu = xnp;
  // The _lu members keep the values as read, while the working ones can change later;
  // Module_young_equivalent, for example, overwrites xmu. For a parameter given by a curve, the
  // reference is not a usable number, and Affiche prints the curve name instead.
  Qzero_lu = Qzero;
  xmu_lu = xmu;
  // the data record read out: at most the keywords of the options are left on it
  if (!sur_record_suivant)
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(),
                                {"avec_phaseDeltaSig", "avec_phaseEps", "avec_defEquivalente",
                                 "avec_phase_paradefEqui", "avec_parametres_de_reglage_"});

  // an optional curve: the keyword must then be the first word of the current record
  auto courbe_optionnelle = [&](const char* cle, CourbeLoi& courbe, const char* erreur1, const char* erreur2,
                                const char* etiquette) {
    // A missing keyword is not an error: nothing is consumed, so the next optional curve can be
    // looked for in the same record.
    if (!contient(cle))
      return false;
    *entreePrinc->flot_donnee >> mot;
    // The keyword is somewhere in the record but not first, which means another word stands before
    // it. Going on would leave the reader out of step with the data, so reading stops.
    if (mot != cle)
    {
      std::cout << erreur1 << erreur2 << courbe_C;
      entreePrinc->MessageBuffer(etiquette);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    courbe.Change(Lecture_courbe_loi(entreePrinc, lesCourbes1D));
    sur_record_suivant = true;
    return true;
  };

  // 5: phase
  if (contient("avec_phaseDeltaSig") || contient("avec_phaseEps"))
  {
    // Must be tested before the reader moves on, because contient only sees the current record. If
    // both phase keywords are present, avec_phaseDeltaSig wins.
    const bool phase_sigma = contient("avec_phaseDeltaSig");
    // Drops the rest of the record, so the phase keyword has to be the last useful word on its
    // line; another option keyword written beside it would not be seen.
    entreePrinc->NouvelleDonnee();
    sur_record_suivant = true;
    // The three curves are all optional but are tried once each, in the order xnp, xmu, Qzero.
    // Each curve read moves to a new record, so giving Qzero_phase= before xmu_phase= would leave
    // the second one unread.
    courbe_optionnelle("xnp_phase=", fonction_xnp_phase,
                       "\n erreur en lecture de la dependance a la phase de xnp, on aurait du lire", "  le mot cle xnp_phase=",
                       "**erreur41 Hysteresis3D::LectureDonneesParticulieres (...**");
    courbe_optionnelle("xmu_phase=", fonction_xmu_phase,
                       "\n erreur en lecture de la dependance a la phase de xmu, on aurait du lire", "  le mot cle xmu_phase=",
                       "**erreur42 Hysteresis3D::LectureDonneesParticulieres (...**");
    courbe_optionnelle("Qzero_phase=", fonction_Qzero_phase,
                       "\n erreur en lecture de la dependance a la phase de Qzero, on aurait du lire",
                       "  le mot cle Qzero_phase=", "**erreur43 Hysteresis3D::LectureDonneesParticulieres (...**");
    // Exactly one of the two flags ends up true, even when no phase curve was given; users of the
    // curves therefore have to test each curve as well, as Affiche does.
    avec_phaseDeltaSig = phase_sigma;
    avec_phaseEps = !phase_sigma;
  }
  // 6: equivalent strain
  if (contient("avec_defEquivalente"))
  {
    entreePrinc->NouvelleDonnee();
    sur_record_suivant = true;
    if (contient("xnp_defEqui="))
    {
      // Raised only when a curve keyword is found. The keyword avec_defEquivalente alone leaves
      // the flag unchanged, and thus does not by itself permit the total-strain phase option
      // below.
      avec_defEquivalente = true;
      courbe_optionnelle("xnp_defEqui=", fonction_xnp_defEqui,
                         "\n erreur en lecture de la dependance a la deformation equivalente de xnp, on aurait du lire",
                         "  le mot cle xnp_defEqui=", "**erreur44 Hysteresis3D::LectureDonneesParticulieres (...**");
    }
    else
      fonction_xnp_defEqui.Change(nullptr);
    // If the xnp curve was just read, this looks at the record after it; if not, at the same
    // record as the test above. So either curve may be given alone, but with both, xnp comes
    // first.
    if (contient("Qzero_defEqui="))
    {
      avec_defEquivalente = true;
      courbe_optionnelle("Qzero_defEqui=", fonction_Qzero_defEqui,
                         "\n erreur en lecture de la dependance a la deformation equivalente de Qzero, on aurait du lire",
                         "  le mot cle Qzero_defEqui=", "**erreur44 Hysteresis3D::LectureDonneesParticulieres (...**");
    }
    else
      fonction_Qzero_defEqui.Change(nullptr);
  }
  // 7: total-strain phase
  if (contient("avec_phase_paradefEqui"))
  {
    // Relies on the preceding block having run, which is why avec_phase_paradefEqui must come
    // after avec_defEquivalente in the data. Either of the two equivalent-strain curves satisfies
    // the condition.
    if (!avec_defEquivalente)
    {
      std::cout << "\n erreur la dependance a la phase de la deformation n'est licite que "
                << " conjointement avec la dependance  la deformation equivalente de xnp qui n'est pas ici"
                << " activee on s'arrete donc !!  ";
      entreePrinc->MessageBuffer("**erreur444 Hysteresis3D::LectureDonneesParticulieres (...**");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    entreePrinc->NouvelleDonnee();
    sur_record_suivant = true;
    // Unlike the other curves this one is mandatory once its option is named, so its absence is
    // caught here; courbe_optionnelle would simply return false.
    if (!contient("coef_paradefEqui="))
    {
      std::cout << "\n erreur en lecture de la dependance a la phase de la deformation totale, "
                << " on devrait avoir sur la ligne courante le mot cle  coef_paradefEqui=" << courbe_C;
      entreePrinc->MessageBuffer("**erreur446 Hysteresis3D::LectureDonneesParticulieres (...**");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    avec_phase_paradefEqui = true;
    courbe_optionnelle("coef_paradefEqui=", fonction_coef_paradefEqui,
                       "\n erreur en lecture de la dependance a la phase de la deformation totale, ",
                       " on aurait du lire  le mot cle coef_paradefEqui=",
                       "**erreur445 Hysteresis3D::LectureDonneesParticulieres (...**");
  }
  // 8-9: settings
  if (contient("avec_parametres_de_reglage_"))
  {
    // Zero stands for "not chosen" during the reading. Lecture_reglages accepts only 1 or 2, so a
    // remaining 0 afterwards proves the keyword was absent. The choice then follows the solution
    // type: type_de_resolution_ 1 gives 1, and 2 to 6 give 2. Without a settings block the member
    // keeps its earlier value.
    type_calcul_comportement_tangent_ = 0;
    Lecture_reglages(entreePrinc, lesFonctionsnD);
    // The settings end on the record that holds the end keyword, and that record is finished with,
    // so the closing step has to move on itself.
    sur_record_suivant = false;
    if (type_calcul_comportement_tangent_ == 0)
      type_calcul_comportement_tangent_ = (type_de_resolution_ == 1) ? 1 : 2;
  }
  // 10
  alg_zero.Modif_affichage(Permet_affichage());
  // Done after the settings because permet_affichage_ may have changed the level there. The
  // recorded value is what the copy constructor passes to the solver of a copy.
  alg_zero_affichage = Permet_affichage();
  // 11: the reader already stands on the record after the data when they end with a curve
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, !sur_record_suivant);
}

// Reads pairs of keyword and value, in any order and over any number of records, until a record
// contains the end keyword. Keywords not given keep their present value. Values that a solver also
// needs are passed on as soon as they are read.
void Hysteresis3D::Lecture_reglages(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD)
{
  const char* const fin = "fin_parametres_reglage_Hysteresis_";
  const char* const lieu_B = "\n Hysteresis3D::LectureDonneesParticulieres(UtilLecture * entreePrinc) ";
  const char* const etiquette = "** erreur5 des parametres de reglage de la loi de comportement d'hyteresis**";
  MotCle motCle(Tableau<std::string>{});
  auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  // a record of the block that holds a section keyword: the end keyword is missing
  auto verifie_section = [&]() {
    if (motCle.SimotCle(entreePrinc->ligne_filtree))
    {
      std::cout << "\n erreur de lecture des parametre de reglage d'hysteresis: on n'a pas trouve le mot cle "
                << " fin_parametres_reglage_Hysteresis_ et par contre la ligne courante contient un mot cle global  ";
      entreePrinc->MessageBuffer(etiquette);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  };
  // Leaves the record of avec_parametres_de_reglage_, so settings written on that same line after
  // the keyword are not read.
  entreePrinc->NouvelleDonnee();
  // The test looks at the whole record, not at the next word. The end keyword therefore needs a
  // line of its own: pairs placed before it on the same line would be cut short, with at most the
  // first one being read.
  while (entreePrinc->ligne_filtree.find(fin) == std::string::npos)
  {
    verifie_section();
    std::string mot;
    flot() >> mot;
    // The test is on fail and not on eof, because the last word of a record is valid yet already
    // sets eof. After "nb_iteration_maxi_ 6" at the end of a line, it is the next extraction that
    // fails and shows the record is used up. A failure without eof is a real stream error and
    // stops the reading.
    if (flot().fail())
    {
      if (!flot().eof())
      {
        std::cout << "\n erreur de lecture inconnue  ";
        entreePrinc->MessageBuffer(etiquette);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      entreePrinc->NouvelleDonnee();
      // The check at the top of the loop saw the previous record, so it is repeated for the one
      // just entered.
      verifie_section();
      // This word can be the end keyword itself. It then falls into the empty branch below, and
      // the loop condition stops the reading.
      flot() >> mot;
    }
    if (mot == "type_de_resolution_")
    {
      flot() >> type_de_resolution_;
      // Type 1 is the linearised solution with Newton iterations; the others go through
      // Runge-Kutta. The caller also uses this value to choose the tangent type when none is
      // given.
      if (type_de_resolution_ < 1 || type_de_resolution_ > 6)
      {
        std::cout << "\n erreur en lecture du type de resolution, on attendait un nombre compris entre 1 et 6 "
                  << " et on a lu : " << type_de_resolution_ << " ce cas n'est pas implante (cf. doc) " << lieu_B
                  << "\n";
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    }
    else if (mot == "type_calcul_comportement_tangent_")
    {
      flot() >> type_calcul_comportement_tangent_;
      // Zero has to stay forbidden here, since the caller uses it to recognise that the keyword
      // was not given.
      if (type_calcul_comportement_tangent_ < 1 || type_calcul_comportement_tangent_ > 2)
      {
        std::cout << "\n erreur en lecture du type de calcul du comportement tangent,"
                  << " on attendait un nombre compris entre 1 et 2 "
                  << " et on a lu : " << type_calcul_comportement_tangent_ << " ce cas n'est pas implante (cf. doc) "
                  << lieu_B << "\n";
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    }
    else if (mot == "nb_iteration_maxi_")
    {
      flot() >> nb_iteration_maxi_;
      // The solver was configured in the constructor with the earlier value, so the new one must
      // be passed on at once. The same holds for the other settings followed by a call on alg_zero
      // or alg_edp.
      alg_zero.Modif_iter_max(static_cast<double>(nb_iteration_maxi_));
    }
    else if (mot == "nb_dichotomie_maxi_")
    {
      flot() >> nb_dichotomie_maxi_;
      alg_zero.Modif_nbMaxiIncre(nb_dichotomie_maxi_);
    }
    else if (mot == "tolerance_residu_")
    {
      flot() >> tolerance_residu_;
      // Each bit of seuils_donnes_ records that a threshold came from the data, and the |= keeps
      // the bits of those read before. It is set ahead of Configure_solveurs, so that it is in
      // place when that method calls Seuil with the same flag.
      seuils_donnes_ |= seuil_residu;
      Configure_solveurs();
    }
    else if (mot == "tolerance_residu_rel_")
    {
      flot() >> tolerance_residu_rel_;
      alg_zero.Modif_prec_res_rel(tolerance_residu_rel_);
    }
    else if (mot == "maxi_delta_var_sig_sur_iter_pour_Newton_")
      flot() >> maxi_delta_var_sig_sur_iter_pour_Newton_;
    else if (mot == "cas_kutta_")
      flot() >> cas_kutta_;
    else if (mot == "erreurAbsolue_")
    {
      flot() >> erreurAbsolue_;
      // The absolute error is marked as given by the data; the relative error, a ratio like
      // tolerance_residu_rel_, has no such mark.
      seuils_donnes_ |= seuil_kutta;
    }
    else if (mot == "erreurRelative_")
      flot() >> erreurRelative_;
    else if (mot == "nbMaxiAppel_")
    {
      flot() >> nbMaxiAppel_;
      alg_edp.Modif_nbMaxiAppel(nbMaxiAppel_);
    }
    else if (mot == "tolerance_coincidence_")
    {
      flot() >> tolerance_coincidence_;
      // From here on the value read replaces the one the constructor derived from the residual
      // tolerance.
      seuils_donnes_ |= seuil_coincidence;
    }
    else if (mot == "tolerance_centre_")
    {
      flot() >> tolerance_centre_;
      seuils_donnes_ |= seuil_centre;
    }
    else if (mot == "mini_rayon_")
    {
      flot() >> mini_rayon_;
      seuils_donnes_ |= seuil_rayon;
    }
    else if (mot == "nb_maxInvCoinSurUnPas_")
      flot() >> nb_maxInvCoinSurUnPas_;
    else if (mot == "force_phi_zero_si_negatif_")
      flot() >> force_phi_zero_si_negatif_;
    else if (mot == "depassement_Q0_")
      flot() >> depassement_Q0_;
    else if (mot == "type_de_transport_memorisation_")
      flot() >> type_de_transport_memorisation_;
    else if (mot == "niveau_bascule_fct_aide_")
      flot() >> niveau_bascule_fct_aide_;
    else if (mot == "min_angle_trajet_neutre_")
    {
      flot() >> min_angle_trajet_neutre_;
      // Both bounds are accepted: 0 and 1 pass, 1.2 is refused. The template written by
      // Info_commande_LoisDeComp proposes 0.008.
      if (min_angle_trajet_neutre_ < 0. || min_angle_trajet_neutre_ > 1.)
      {
        std::cout << "\n erreur en lecture sur le l'angle mini pour les trajets neutre, "
                  << "\n il doit etre compris entre 0 et 1 on a lu : " << min_angle_trajet_neutre_ << lieu_B << "\n";
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    }
    else if (mot == "possibilite_cosAlphaNegatif_")
      flot() >> possibilite_cosAlphaNegatif_;
    else if (mot == "mini_Qsig_pour_phase_sigma_Oi_tdt_")
    {
      flot() >> mini_Qsig_pour_phase_sigma_Oi_tdt_;
      seuils_donnes_ |= seuil_Qsig;
    }
    else if (mot == "mini_QepsilonBH_")
      flot() >> mini_QepsilonBH_;
    else if (mot == "avecVarWprimeS_")
      flot() >> avecVarWprimeS_;
    else if (mot == "permet_affichage_")
    {
      Lecture_permet_affichage(entreePrinc, lesFonctionsnD);
      // alg_edp receives its display level here, only when the keyword is present; alg_zero gets
      // its level from the caller once the block is finished.
      alg_edp.Change_niveau_affichage(Permet_affichage());
      alg_edp_affichage = Permet_affichage();
    }
    else if (mot == "sortie_post_")
      flot() >> sortie_post_;
    else if (mot == fin)
    {
    }
    else
    {
      // A surplus value ends up here too: in "cas_kutta_ 5 7" the 5 is stored and the 7 is then
      // taken for a keyword. Stopping prevents a misspelt setting from being ignored unnoticed.
      std::cout << "\n erreur en lecture d'un parametre, le mot cle est inconnu "
                << " on a lu : " << mot << "\n";
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << lieu_B << "\n";
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
}

// ------------------------------------------------------------------ checks, moduli

int Hysteresis3D::TestComplet()
{
  // Starts from the verdict of the base class and can only lower it to 0. There is no early
  // return, so all missing parameters are reported in one run.
  int ret = LoiAbstraiteGeneral::TestComplet();
  // A value still equal to tresgrand was never read. Exact comparison is sound because the mark is
  // assigned, not computed. A temperature curve makes the constant unnecessary, hence the first
  // half of the test.
  if (!fonction_xnp_temperature && xnp == ConstMath::tresgrand)
  {
    std::cout << " \n le parametre de prager n'est pas défini pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  if (!fonction_xmu_temperature && xmu == ConstMath::tresgrand)
  {
    std::cout << " \n le parametre de lame mu n'est pas défini pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  if (!fonction_Qzero_temperature && Qzero == ConstMath::tresgrand)
  {
    std::cout << " \n la limite de plasticite n'est pas défini pour  la loi " << Nom_comp(Id_comport())
              << "\n";
    ret = 0;
  }
  return ret;
}

double Hysteresis3D::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // Changes the member xmu as a side effect when both a curve and a temperature are present.
  // Otherwise the last known xmu is used. The dependence on phase is not taken into account.
  if (fonction_xmu_temperature && temperature != nullptr)
    xmu = fonction_xmu_temperature->Valeur(*temperature);
  // The estimate is proportional to mu: 1000 gives 2600.
  return 2.6 * xmu;
}

// Returns zero whatever the state, so this law adds nothing to a compressibility modulus built
// from it.
double Hysteresis3D::Module_compressibilite_equivalent(Enum_dure, const Deformation&, SaveResul*) { return 0.; }

// ------------------------------------------------------------------ display, template

void Hysteresis3D::Affiche() const
{
  // Dereferences the curve, so it may only be called after testing that the curve exists; each
  // call below stands behind such a test.
  auto nom = [](const CourbeLoi& c) { return c->NomCourbe() + " "; };
  std::cout << " \n loi_de_comportement d'hysteresis3D ";
  // Prints either the curve name or the value as read. The _lu member is used because xnp itself
  // may have changed since the reading; mu and Qzero are treated the same way.
  if (fonction_xnp_temperature)
    std::cout << " np thermo dependant " << " courbe np=f(T): " << nom(fonction_xnp_temperature);
  else
    std::cout << " np= " << xnp_lu;
  if (fonction_Qzero_temperature)
    std::cout << " Qzero thermo dependant " << nom(fonction_Qzero_temperature);
  else
    std::cout << " Qzero= " << Qzero_lu;
  if (fonction_xmu_temperature)
    std::cout << " xmu thermo dependant " << " courbe xmu=f(T): " << nom(fonction_xmu_temperature);
  else
    std::cout << " mu= " << xmu_lu;
  if (avec_phaseDeltaSig || avec_phaseEps)
  {
    // The two modes exclude each other, but each of the three curves is optional and is therefore
    // tested separately.
    if (avec_phaseDeltaSig)
      std::cout << " \n dependance a la phase de Delta_R^t_sigma ";
    else
      std::cout << " \n dependance a la phase de la deformation ";
    if (fonction_xnp_phase)
      std::cout << " np dependant de la phase " << " courbe np=f(3cos(phi)): " << nom(fonction_xnp_phase);
    if (fonction_Qzero_phase)
      std::cout << " Qzero dependant de la phase " << " courbe Qzero=f(3cos(phi)): " << nom(fonction_Qzero_phase);
    if (fonction_xmu_phase)
      std::cout << " xmu dependant de la phase " << " courbe xmu=f(3cos(phi)): " << nom(fonction_xmu_phase);
  }
  if (avec_defEquivalente)
  {
    if (fonction_xnp_defEqui)
      std::cout << " np dependant de la deformation equivalente " << nom(fonction_xnp_defEqui);
    if (fonction_Qzero_defEqui)
      std::cout << " Qzero dependant de la deformation equivalente " << nom(fonction_Qzero_defEqui);
  }
  if (avec_phase_paradefEqui && fonction_coef_paradefEqui)
    std::cout << " dependance a la phase de la deformation totale "
              << " courbe coef_paradefEqui=f(3cos(phi)): " << nom(fonction_coef_paradefEqui);
  std::cout << "\n type_resolution_equa_constitutive " << type_de_resolution_ << " type_calcul_comportement_tangent "
            << type_calcul_comportement_tangent_;
  // Only the settings of the solution method in use are shown: Newton limits for type 1,
  // Runge-Kutta errors for the others. The tolerances printed afterwards are shown in both cases.
  if (type_de_resolution_ == 1)
    std::cout << " \n type de resolution: linearisation, nbmax iteration= " << nb_iteration_maxi_
              << " nbmax_dichotonmie= " << nb_dichotomie_maxi_ << " tolerance_residu_absolue= " << tolerance_residu_
              << " tolerance_residu_relative= " << tolerance_residu_rel_
              << " maxi_delta_var_sig_sur_iter_pour_Newton= " << maxi_delta_var_sig_sur_iter_pour_Newton_;
  else
    std::cout << " \n type de resolution: Runge_Kutta " << cas_kutta_ << " erreurAbsolue " << erreurAbsolue_
              << " erreurRelative= " << erreurRelative_;
  std::cout << " tolerance_coincidence= " << tolerance_coincidence_ << " mini_rayon " << mini_rayon_
            << " tolerance_centre= " << tolerance_centre_ << " nb_maxInvCoinSurUnPas= " << nb_maxInvCoinSurUnPas_
            << " min_angle_trajet_neutre= " << min_angle_trajet_neutre_
            << " possibilite_cosAlphaNegatif= " << possibilite_cosAlphaNegatif_
            << " mini_Qsig_pour_phase_sigma_Oi_tdt= " << mini_Qsig_pour_phase_sigma_Oi_tdt_
            << " mini_QepsilonBH= " << mini_QepsilonBH_ << " force_phi_zero_si_negatif= " << force_phi_zero_si_negatif_
            << " " << " depassement_Q0= " << depassement_Q0_
            << " type_de_transport_memorisation= " << type_de_transport_memorisation_
            << " niveau_bascule_fct_aide= " << niveau_bascule_fct_aide_;
  Affiche_niveau_affichage();
  std::cout << " sortie_post " << sortie_post_ << " ";
  Affiche_don_classe_abstraite();
}

void Hysteresis3D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  // Overwrites the working parameters of this very object with sample values, without touching the
  // _lu references. An object used to write the template should not go on to compute with the
  // user's data.
  xnp = 1.;
  Qzero = 200.;
  xmu = 1000.;
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  // Without an output stream no template is written, but the call at the end of the method still
  // takes place.
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    // The stream belongs to entreePrinc and is used by others, so its precision is kept here and
    // put back after writing.
    const std::streamsize ancienne = sort.precision(6);
    const char* const tirets = "\n#-------------------------------------------------------------------------";
    auto entete = [&]() {
      sort << tirets << "\n# .......  loi_de_comportement d'hysteresis 3D ........                   |"
           << "\n# para de prager       :         mu         : limite maxi de plasticite   |" << tirets;
    };
    // The answers "o", "O" and the digit "0" select the short template; any other answer gives the
    // exhaustive one.
    if (rep == "o" || rep == "O" || rep == "0")
    {
      sort << "\n# exemple de declaration d'une loi d'hysteresis 3D avec une resolution par Runge-Kutta";
      entete();
      // The layout follows the rules of the reader: avec_parametres_de_reglage_ closes its line,
      // because the rest of that record is skipped, and the end keyword stands alone on the last
      // line.
      sort << "\n   np= " << xnp << "       mu= " << xmu << "     Qzero= " << Qzero << "   avec_parametres_de_reglage_ "
           << "\n      type_de_resolution_  2 "
           << "\n      cas_kutta_  5  erreurAbsolue_  1.e-3  erreurRelative_ 1.e-5  nbMaxiAppel_  3000"
           << "\n     tolerance_coincidence_  1.e-3   nb_maxInvCoinSurUnPas_  20 min_angle_trajet_neutre_ 0.008"
           << "\n     possibilite_cosAlphaNegatif_ 0  mini_Qsig_pour_phase_sigma_Oi_tdt_ 1.5 "
           << "\n      fin_parametres_reglage_Hysteresis_ ";
    }
    else
    {
      entete();
      // Only the line with np=, mu= and Qzero= is written without a leading "#"; the options are
      // listed as text to copy from. The keywords repeat the strings tested in
      // LectureDonneesParticulieres and Lecture_reglages, so a keyword added or renamed there must
      // be changed here too.
      sort << "\n   np= " << xnp << "       mu= " << xmu << "     Qzero= " << Qzero
           << "\n#  -- parametres thermodependants: np= np_thermo_dependant_ <courbe> (idem mu= et Qzero=)"
           << "\n#     apres une courbe, l'item suivant commence sur une nouvelle ligne"
           << "\n#  -- dependance a la phase: avec_phaseDeltaSig (phase de sigma - centre) ou avec_phaseEps"
           << "\n#     (phase de la deformation totale) en fin de ligne, puis sur les lignes suivantes, au choix"
           << "\n#     xnp_phase= <courbe>  xmu_phase= <courbe>  Qzero_phase= <courbe>  fonctions de cos(3 phi)"
           << "\n#  -- dependance a la deformation equivalente: avec_defEquivalente puis"
           << "\n#     xnp_defEqui= <courbe>  et/ou  Qzero_defEqui= <courbe>"
           << "\n#  -- phase de la deformation totale: avec_phase_paradefEqui puis coef_paradefEqui= <courbe>"
           << "\n#  -- parametres de reglage: avec_parametres_de_reglage_ en fin de ligne, puis des couples"
           << "\n#     mot-cle valeur, dans un ordre quelconque, jusqu'a fin_parametres_reglage_Hysteresis_ :"
           << "\n#     type_de_resolution_ 1 (linearisation, Newton) a 6 (Runge-Kutta et solutions de secours)"
           << "\n#     type_calcul_comportement_tangent_ 1 (equation linearisee) ou 2 (equation exacte)"
           << "\n#     nb_iteration_maxi_ 6  nb_dichotomie_maxi_ 4  tolerance_residu_ 1.e-3 tolerance_residu_rel_ 1.e-5"
           << "\n#     maxi_delta_var_sig_sur_iter_pour_Newton_ -1 (pas de limite)"
           << "\n#     cas_kutta_ 5  erreurAbsolue_ 1.e-3  erreurRelative_ 1.e-5  nbMaxiAppel_ 1000"
           << "\n#     tolerance_coincidence_ 0.1  tolerance_centre_ 0.1  mini_rayon_ 1.e-12 (negatifs: relatifs)"
           << "\n#     nb_maxInvCoinSurUnPas_ 4  force_phi_zero_si_negatif_ 0  depassement_Q0_ 2"
           << "\n#     type_de_transport_memorisation_ 0  niveau_bascule_fct_aide_ 10  min_angle_trajet_neutre_ 0.008"
           << "\n#     possibilite_cosAlphaNegatif_ 1  mini_Qsig_pour_phase_sigma_Oi_tdt_ 1.5  mini_QepsilonBH_ 1.e-4"
           << "\n#     avecVarWprimeS_ 0  permet_affichage_ 0  sortie_post_ 0"
           << "\n# exemple avec une resolution par linearisation:"
           << "\n#   np= 1 mu= 1000 Qzero= 200  avec_parametres_de_reglage_"
           << "\n#     type_de_resolution_ 1 nb_iteration_maxi_ 20 nb_dichotomie_maxi_ 20 tolerance_residu_ 1.e-3"
           << "\n#   fin_parametres_reglage_Hysteresis_"
           << "\n# exemple avec une resolution par Runge-Kutta:"
           << "\n#   np= 1 mu= 1000 Qzero= 200  avec_parametres_de_reglage_"
           << "\n#     type_de_resolution_ 2 cas_kutta_ 5 erreurAbsolue_ 1.e-3 erreurRelative_ 1.e-5"
           << "\n#   fin_parametres_reglage_Hysteresis_";
    }
    sort << "\n";
    sort.precision(ancienne);
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}
