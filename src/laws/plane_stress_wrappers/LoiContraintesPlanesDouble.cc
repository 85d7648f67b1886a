// Uniaxial-stress wrapper: construction, reading of the entry, printing, the template of
// the command file and the operations that only forward to the inner law.

#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"

#include <fstream>
#include <sstream>
#include <iostream>

#include "enums/Enum_categorie_loi_comp.h"
#include "enums/EnumFonction_nD.h"
#include "frame/ConstMath.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/VerifCoefLoi.h"
#include "laws/plane_stress_wrappers/DefTransverse.h"
#include "laws/plane_stress_wrappers/ReglagesNewtonEnveloppe.h"

// The category given here is a placeholder: LectureDonneesParticulieres replaces it with that of
// the inner law once that law has been read. Until then loi_associee_CP2 is null, which is why
// TestComplet, Affiche, Activation_donnees and New_et_Initialise test it.
LoiContraintesPlanesDouble::LoiContraintesPlanesDouble()
  : Loi_comp_abstraite(LOI_CONTRAINTES_PLANES_DOUBLE, RIEN_CATEGORIE_LOI_COMP, 1)
{
  // These are the values of the local Newton when the settings block is absent. Each keyword of
  // the block replaces one of them on its own: nb_iteration_maxi_ replaces the 6,
  // nb_dichotomie_maxi_ the 4, and a keyword left out keeps its value from here.
  algo_newton_equadiff.Modif_prec_res_abs(0.005);
  algo_newton_equadiff.Modif_prec_res_rel(1.e-4);
  algo_newton_equadiff.Modif_iter_max(6);
  algo_newton_equadiff.Modif_nbMaxiIncre(4);
  // a correction small beside the ratios is the quadratic end of the Newton, not a stall:
  // only the residual decides
  algo_newton_equadiff.Modif_coef_mini_delta_x(ConstMath::trespetit);
  pt_integ_3D.Change_statut_Invariants_contrainte(true);
  // The pointer bundles must refer to the members of this object before anything reads them, so
  // this comes last in both constructors.
  Relie_metriques();
}

// The inner law is duplicated through Nouvelle_loi_identique, so the two wrappers do not share one
// inner object; a wrapper with no inner law yet gives a copy with none. The bundles expli_3D,
// impli_3D and umat_cont_3D are deliberately absent from the list: they hold addresses, and copied
// ones would still designate the metric of the source object. A member added to the class has to
// be added here too, or the copy silently takes its default.
LoiContraintesPlanesDouble::LoiContraintesPlanesDouble(const LoiContraintesPlanesDouble& a)
  : Loi_comp_abstraite(a),
    type_de_contrainte(a.type_de_contrainte),
    fac_penal(a.fac_penal),
    prec(a.prec),
    loi_associee_CP2(a.loi_associee_CP2 ? a.loi_associee_CP2->Nouvelle_loi_identique() : nullptr),
    sortie_post(a.sortie_post),
    calcul_en_3D_via_direction_quelconque(a.calcul_en_3D_via_direction_quelconque),
    algo_newton_equadiff(a.algo_newton_equadiff),
    maxi_delta_var_eps_sur_iter_pour_Newton(a.maxi_delta_var_eps_sur_iter_pour_Newton),
    fct_tolerance_residu(a.fct_tolerance_residu),
    fct_tolerance_residu_rel(a.fct_tolerance_residu_rel),
    mini_hsurh0(a.mini_hsurh0),
    maxi_hsurh0(a.maxi_hsurh0),
    mini_bsurb0(a.mini_bsurb0),
    maxi_bsurb0(a.maxi_bsurb0),
    giB_0_3D(a.giB_0_3D),
    giB_t_3D(a.giB_t_3D),
    giB_tdt_3D(a.giB_tdt_3D),
    giH_0_3D(a.giH_0_3D),
    giH_t_3D(a.giH_t_3D),
    giH_tdt_3D(a.giH_tdt_3D),
    gijBB_0_3D(a.gijBB_0_3D),
    gijBB_t_3D(a.gijBB_t_3D),
    gijBB_tdt_3D(a.gijBB_tdt_3D),
    gijHH_0_3D(a.gijHH_0_3D),
    gijHH_t_3D(a.gijHH_t_3D),
    gijHH_tdt_3D(a.gijHH_tdt_3D),
    jacobien_tdt_3D(a.jacobien_tdt_3D),
    jacobien_t_3D(a.jacobien_t_3D),
    jacobien_0_3D(a.jacobien_0_3D),
    sig_HH_t_3D(a.sig_HH_t_3D),
    sig_HH_3D(a.sig_HH_3D),
    Deps_BB_3D(a.Deps_BB_3D),
    eps_BB_3D(a.eps_BB_3D),
    delta_eps_BB_3D(a.delta_eps_BB_3D),
    d_sigma_deps_3D(a.d_sigma_deps_3D),
    pt_integ_3D(a.pt_integ_3D),
    eps_P_BB(a.eps_P_BB),
    Deps_P_BB(a.Deps_P_BB),
    delta_eps_P_BB(a.delta_eps_P_BB)
{
  // the variation tables start empty: the next passage sizes and points them
  Relie_metriques();
}

LoiContraintesPlanesDouble::~LoiContraintesPlanesDouble() = default;

// Builds the three bundles through which the 3D metric is handed over, with addresses of members
// of this object. The optional gradients and second variations go in as null pointers when their
// flag is off. The flags are read at the moment of the call, so this must run again after any
// change of grad_t, grad_tdt, gradV_tdt, avec_d2 or avec_d_grad; otherwise a bundle keeps a null,
// or a pointer to a quantity that is no longer maintained.
void LoiContraintesPlanesDouble::Relie_metriques()
{
  // The variations are passed as the address of the table itself, not of its elements, so a later
  // resize of d_gijBB_tdt_3D_P is seen without building the bundle again.
  expli_3D = Met_abstraite::Expli_t_tdt(
      &giB_0_3D, &giH_0_3D, &giB_t_3D, &giH_t_3D, &giB_tdt_3D, &giH_tdt_3D, &gijBB_0_3D, &gijHH_0_3D, &gijBB_t_3D,
      &gijHH_t_3D, &gijBB_tdt_3D, &gijHH_tdt_3D, grad_t ? &gradVmoyBB_t_3D : nullptr,
      grad_tdt ? &gradVmoyBB_tdt_3D : nullptr, gradV_tdt ? &gradVBB_tdt_3D : nullptr, &d_gijBB_tdt_3D_P,
      &jacobien_tdt_3D, &jacobien_t_3D, &jacobien_0_3D);
  // The four entries of avec_d_grad follow the order of the arguments: mean gradient at t, mean
  // gradient at tdt, gradient at t, gradient at tdt. Swapping two indices would still compile,
  // since these arguments come in pairs of like quantities.
  impli_3D = Met_abstraite::Impli(
      &giB_0_3D, &giH_0_3D, &giB_t_3D, &giH_t_3D, &giB_tdt_3D, &d_giB_tdt_3D, &giH_tdt_3D, &d_giH_tdt_3D,
      &gijBB_0_3D, &gijHH_0_3D, &gijBB_t_3D, &gijHH_t_3D, &gijBB_tdt_3D, &gijHH_tdt_3D,
      grad_t ? &gradVmoyBB_t_3D : nullptr, grad_tdt ? &gradVmoyBB_tdt_3D : nullptr,
      gradV_tdt ? &gradVBB_tdt_3D : nullptr, &d_gijBB_tdt_3D_P, avec_d2 ? &d2_gijBB_tdt_3D_P : nullptr,
      &d_gijHH_tdt_3D_P, &jacobien_tdt_3D, &jacobien_t_3D, &jacobien_0_3D, &d_jacobien_tdt_3D,
      avec_d_grad[0] ? &d_gradVmoyBB_t_3D_P : nullptr, avec_d_grad[1] ? &d_gradVmoyBB_tdt_3D_P : nullptr,
      avec_d_grad[2] ? &d_gradVBB_t_3D_P : nullptr, avec_d_grad[3] ? &d_gradVBB_tdt_3D_P : nullptr);
  umat_cont_3D = Umat_propre();
}

// Returns a fresh bundle by value and leaves umat_cont_3D alone. Assigning the result to
// umat_cont_3D, as Relie_metriques does, is what brings that member back onto the storage of this
// object.
Met_abstraite::Umat_cont LoiContraintesPlanesDouble::Umat_propre()
{
  return Met_abstraite::Umat_cont(&giB_0_3D, &giH_0_3D, &giB_t_3D, &giH_t_3D, &giB_tdt_3D, &giH_tdt_3D,
                                  &gijBB_0_3D, &gijHH_0_3D, &gijBB_t_3D, &gijHH_t_3D, &gijBB_tdt_3D,
                                  &gijHH_tdt_3D, grad_t ? &gradVmoyBB_t_3D : nullptr,
                                  grad_tdt ? &gradVmoyBB_tdt_3D : nullptr, gradV_tdt ? &gradVBB_tdt_3D : nullptr,
                                  &jacobien_tdt_3D, &jacobien_t_3D, &jacobien_0_3D);
}

// Compares addresses, not values: it tells whether umat_cont_3D designates the members of this
// object or a metric held elsewhere. Six pointers stand for the whole bundle, so one that mixes
// its own and outside storage in the fields not compared would still answer true.
bool LoiContraintesPlanesDouble::Umat_cont_3D_sur_stockage_propre() const
{
  return umat_cont_3D.giB_0 == &giB_0_3D && umat_cont_3D.giB_tdt == &giB_tdt_3D &&
         umat_cont_3D.gijBB_tdt == &gijBB_tdt_3D && umat_cont_3D.gijHH_tdt == &gijHH_tdt_3D &&
         umat_cont_3D.jacobien_tdt == &jacobien_tdt_3D && umat_cont_3D.jacobien_0 == &jacobien_0_3D;
}

// Gives modifiable access from a const method, since the state belongs to the integration point
// and not to the law. The cast yields null both when no container has been set and when it is of
// another type, so the one check covers the two cases.
LoiContraintesPlanesDouble::SaveCP2& LoiContraintesPlanesDouble::Save_en_cours() const
{
  auto* s = dynamic_cast<SaveCP2*>(saveResul_en_cours);
  KV_VERIF(s != nullptr, "\n erreur: le conteneur du point n'est pas celui d'une loi LoiContraintesPlanesDouble "
                             << "\n LoiContraintesPlanesDouble::Save_en_cours(...");
  return *s;
}

// One inner law serves many integration points, so its current container, point and strain must be
// set again before it is called for a new point; otherwise it would work on the history of the
// previous one. ptintmeca_en_cours and def_en_cours must already be set on the wrapper, and the
// inner law must exist, as no test is made here.
void LoiContraintesPlanesDouble::Contexte_interne(SaveCP2& save)
{
  loi_associee_CP2->IndiqueSaveResult(save.save_resul_interne);
  loi_associee_CP2->IndiquePtIntegMecaInterne(ptintmeca_en_cours);
  loi_associee_CP2->IndiqueDef_en_cours(def_en_cours);
}

// ------------------------------------------------------------------ reading

void LoiContraintesPlanesDouble::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                             LesFonctions_nD& lesFonctionsnD)
{
  // The records come in a fixed order: the method with its options or settings block, the keyword
  // of the 3D law alone on its record, the data of that law, then the closing keyword and the
  // wrapper's optional records. Each step leaves the reader on the record the next step expects,
  // so the calls cannot be reordered.
  const char* const lecteur = "LoiContraintesPlanesDouble::LectureDonneesParticulieres";
  if (ParaGlob::Dimension() != 3)
  {
    std::cout << "\n *** erreur 1 : la dimension de l'espace doit etre 3, pour pouvoir utiliser une loi de "
                 "contrainte plane ";
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // The defaults are set before the method record is read because prec= and fac= are both optional
  // there.
  prec = 0.005;
  fac_penal = 30.;
  Lecture_methode(entreePrinc, lesFonctionsnD, lecteur);
  // the 3D law: its keyword alone, then its own records
  entreePrinc->NouvelleDonnee();
  std::string nom_loi;
  *entreePrinc->flot_donnee >> nom_loi;
  // The new law stays in a local owner until all checks have passed. Each error exit below throws,
  // and the law is then freed without ever having been attached to the wrapper.
  std::unique_ptr<LoiAbstraiteGeneral> lue(LesLoisDeComp::Def_loi(nom_loi));
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la loi interne " + nom_loi);
  entreePrinc->NouvelleDonnee();
  lue->LectureDonneesParticulieres(entreePrinc, lesCourbes1D, lesFonctionsnD);
  // The category is taken over before the test because the test and its message both read it back
  // through Id_categorie().
  ChangeCategorie(lue->Id_categorie());
  if (!GroupeMecanique(Id_categorie()) || dynamic_cast<Loi_comp_abstraite*>(lue.get()) == nullptr)
  {
    std::cout << "\n erreur1 en lecture des lois constitutives elementaire d'une loi LoiContraintesPlanesDouble"
              << "\n la loi lue: " << lue->Nom_comport() << " n'est pas une loi mecanique, elle fait partie "
              << " de la categorie: " << Nom_categorie_loi_comp(Id_categorie());
    entreePrinc->MessageBuffer("**erreur 7 LoiContraintesPlanesDouble::LectureDonneesParticulieres (...**");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  VerifCoefLoi::Verifie_loi_interne_3D(*entreePrinc, Id_comport(), lue->Id_comport(), lue->Dimension_loi());
  // the local Newton solves sig22 = sig33 = 0 on the inner law's tangent with respect to the
  // strain; without it the other methods do not reach uniaxial stress once the law yields
  VerifCoefLoi::Verifie_loi_interne_tangente(*entreePrinc, Id_comport(), dynamic_cast<const Loi_comp_abstraite&>(*lue),
                                             "la loi " + Nom_comp(Id_comport()));
  // The cast cannot give null at this point: the same one was tested above and threw if it failed.
  // That matters, because release() has already given up ownership and a null would lose the
  // object.
  loi_associee_CP2.reset(static_cast<Loi_comp_abstraite*>(dynamic_cast<Loi_comp_abstraite*>(lue.release())));
  if (loi_associee_CP2->ThermoDependante())
    thermo_dependant = true;
  // the closing record, then the wrapper's own optional records; a record holding a
  // section keyword means the closing one is missing, and it stays current
  const bool fermeture = !MotCle(Tableau<std::string>{}).SimotCle(entreePrinc->ligne_filtree);
  if (entreePrinc->ligne_filtree.find("fin_loi_contrainte_plane_double") != std::string::npos)
    VerifCoefLoi::Apres_le_mot_cle(*entreePrinc, Id_comport(), "fin_loi_contrainte_plane_double");
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, fermeture);
}

void LoiContraintesPlanesDouble::LectureParametres_controles(UtilLecture* entreePrinc, LesCourbes1D&,
                                                             LesFonctions_nD& lesFonctionsnD)
{
  // Unlike the first reading, prec and fac_penal are not reset here, so an option left out keeps
  // the value it had. The inner law is not read again either.
  Lecture_methode(entreePrinc, lesFonctionsnD, "LoiContraintesPlanesDouble::LectureParametres_controles");
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

// Shared by the first reading and by the later change of control parameters. On entry the stream
// must stand just before the method name. Unless the settings block is used, the method must take
// up a single record, which is checked at the end.
void LoiContraintesPlanesDouble::Lecture_methode(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD,
                                                 const char* lecteur)
{
  std::string nom_methode;
  *entreePrinc->flot_donnee >> nom_methode;
  type_de_contrainte = Id_nom_contrainte_mathematique(nom_methode);
  const std::string& ligne = entreePrinc->ligne_filtree;
  // Searches the whole record without consuming anything, whereas attendu below takes the next
  // word from the stream. Both are needed: the first tells whether an option is present, the
  // second that it comes at the expected place.
  auto contient = [&ligne](const char* mot) { return ligne.find(mot) != std::string::npos; };
  auto attendu = [&](const char* mot, const char* tag) {
    std::string lu;
    *entreePrinc->flot_donnee >> lu;
    // Words are cut at blanks, so the value must be separated from its keyword: "prec= 0.01"
    // passes, while "prec=0.01" is read as one word, differs from "prec=" and is refused.
    if (lu != mot)
    {
      std::cout << "\n erreur en lecture de la loi Contraintes planes, on attendait le mot cle " << mot
                << " alors que l'on a lue " << lu;
      entreePrinc->MessageBuffer(tag);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  };
  switch (type_de_contrainte)
  {
    case MULTIPLICATEUR_DE_LAGRANGE:
    case PENALISATION:
      // The order of the options is fixed. With "fac= 10 prec= 0.01" the search finds prec=, but
      // the next word is fac=, and the reading stops with an error.
      if (contient("prec="))
      {
        attendu("prec=", "**erreur 4 LoiContraintesPlanesDouble::LectureDonneesParticulieres (...**");
        *entreePrinc->flot_donnee >> prec;
      }
      if (contient("fac="))
      {
        attendu("fac=", "**erreur 5 LoiContraintesPlanesDouble::LectureDonneesParticulieres (...**");
        *entreePrinc->flot_donnee >> fac_penal;
      }
      break;
    case NEWTON_LOCAL:
      if (contient("avec_parametres_de_reglage_"))
      {
        ReglagesNewtonEnveloppe::Verifie_fin(entreePrinc, Id_comport(), "avec_parametres_de_reglage_", false);
        Lecture_bloc_newton(entreePrinc, lesFonctionsnD, lecteur);
        // Leaves without the end-of-record check below: the current record is now the closing one
        // of the block, and Lecture_bloc_newton has already checked it.
        return;
      }
      break;
    case PERTURBATION:
      if (contient("deformation_transversale"))
        attendu("deformation_transversale", "**erreur 2 LoiContraintesPlanesDouble::LectureDonneesParticulieres (...**");
      else
      {
        std::cout << "\n erreur en lecture du type de perturbation : pour l'instant seule "
                  << " le type: deformation_transversale , est pris en compte ";
        entreePrinc->MessageBuffer("**erreur 3 LoiContraintesPlanesDouble::LectureDonneesParticulieres (...**");
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      break;
    default:
      std::cout << "\nErreur : valeur incorrecte du type de contrainte lue !: " << nom_methode << " \n";
      entreePrinc->MessageBuffer("**erreur 6 LoiContraintesPlanesDouble::LectureDonneesParticulieres (...**");
      throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // the method record ends with its options (the settings block checks its own records)
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la methode " + nom_methode);
}

// Reads keyword and value pairs in any order, with one or several pairs per record. Each turn of
// the loop handles one keyword. A new record is fetched only when the current one has no word
// left, so a branch must consume exactly its own value and nothing beyond.
void LoiContraintesPlanesDouble::Lecture_bloc_newton(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD,
                                                     const char* lecteur)
{
  MotCle motCle(Tableau<std::string>{});
  const char* const fin = "fin_parametres_reglage_Algo_Newton_";
  entreePrinc->NouvelleDonnee();
  // The test looks at the text of the current record, not at the last word read. The closing
  // keyword therefore needs a record of its own: once it appears in the current record the loop
  // ends, whatever else stands there.
  while (entreePrinc->ligne_filtree.find(fin) == std::string::npos)
  {
    ReglagesNewtonEnveloppe::Verifie_mot_cle_global(entreePrinc, Id_comport(), motCle);
    std::string mot;
    *entreePrinc->flot_donnee >> mot;
    // Running out of words is the normal end of a record and leads to the next one. For example,
    // after "nb_iteration_maxi_ 20" the next read fails at end of stream and the following record
    // is loaded. A failure without end of stream is a real reading error.
    if (entreePrinc->flot_donnee->fail())
    {
      if (!entreePrinc->flot_donnee->eof())
        ReglagesNewtonEnveloppe::Erreur_lecture(entreePrinc, Id_comport());
      entreePrinc->NouvelleDonnee();
      *entreePrinc->flot_donnee >> mot;
    }
    auto lit = [this, entreePrinc](auto& v) { ReglagesNewtonEnveloppe::Lit(entreePrinc, Id_comport(), v); };
    // This is decided for the whole record, not for one keyword. On a record holding
    // "=fonction_nD:", both tolerance keywords are read as functions, so a numeric tolerance and
    // one given by a function must be on separate records.
    const bool par_fonction = entreePrinc->ligne_filtree.find("=fonction_nD:") != std::string::npos;
    if (mot == "nb_iteration_maxi_")
    {
      int n = 0;
      lit(n);
      ReglagesNewtonEnveloppe::Verifie(entreePrinc, Id_comport(), n >= 0, mot, n, "un entier positif ou nul");
      algo_newton_equadiff.Modif_iter_max(n);
    }
    else if (mot == "nb_dichotomie_maxi_")
    {
      int n = 0;
      lit(n);
      algo_newton_equadiff.Modif_nbMaxiIncre(n);
    }
    else if (mot == "tolerance_residu_" || mot == "tolerance_residu_rel_")
    {
      const bool absolue = (mot == "tolerance_residu_");
      if (par_fonction)
        Lecture_fonction_tolerance(entreePrinc, lesFonctionsnD, mot,
                                   absolue ? fct_tolerance_residu : fct_tolerance_residu_rel, lecteur);
      else
      {
        double x = 0.;
        lit(x);
        VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), mot, x, VerifCoefLoi::POSITIF_OU_NUL);
        if (absolue)
          algo_newton_equadiff.Modif_prec_res_abs(x);
        else
          algo_newton_equadiff.Modif_prec_res_rel(x);
      }
    }
    else if (mot == "maxi_delta_var_eps_sur_iter_pour_Newton_")
      lit(maxi_delta_var_eps_sur_iter_pour_Newton);
    // the ratios start at 1: their bounds are on either side
    else if (mot == "mini_hsurh0_" || mot == "mini_bsurb0_")
    {
      // The reference makes lit write straight into the member, so the value is stored before it
      // is checked. The bounds are strict: 1 is refused here and for the upper limits too, because
      // the starting ratio must lie strictly inside the interval.
      double& v = mot == "mini_hsurh0_" ? mini_hsurh0 : mini_bsurb0;
      lit(v);
      ReglagesNewtonEnveloppe::Verifie(entreePrinc, Id_comport(), v > 0. && v < 1., mot, v, "0 < valeur < 1");
    }
    else if (mot == "maxi_hsurh0_" || mot == "maxi_bsurb0_")
    {
      double& v = mot == "maxi_hsurh0_" ? maxi_hsurh0 : maxi_bsurb0;
      lit(v);
      ReglagesNewtonEnveloppe::Verifie(entreePrinc, Id_comport(), v > 1., mot, v, "valeur > 1");
    }
    else if (mot == "sortie_post_")
      lit(sortie_post);
    else if (mot == "calcul_en_3D_via_direction_quelconque_")
      calcul_en_3D_via_direction_quelconque = true;
    else if (mot == "permet_affichage_")
    {
      int n = 0;
      lit(n);
      algo_newton_equadiff.Modif_affichage(n);
    }
    else if (mot != fin)
    {
      // The closing keyword reaches the end of this chain without entering a branch. This happens
      // when its record has just been loaded inside the loop; the loop condition then stops on it.
      ReglagesNewtonEnveloppe::Mot_inconnu(entreePrinc, Id_comport(), mot);
    }
  }
  // the closing keyword ends its record
  ReglagesNewtonEnveloppe::Verifie_fin(entreePrinc, Id_comport(), fin, false);
}

// Accepts either the name of a function already in the registry or a function type whose
// definition follows in place. Both end up in fct, and both must give a single component, since
// the result serves as a scalar tolerance.
void LoiContraintesPlanesDouble::Lecture_fonction_tolerance(UtilLecture* entreePrinc,
                                                            LesFonctions_nD& lesFonctionsnD, const std::string&,
                                                            FonctionLoi& fct, const char* lecteur)
{
  std::string nom;
  entreePrinc->Lecture_mot_cle_et_string(lecteur, "=fonction_nD:", nom);
  Fonction_nD* f = nullptr;
  lesFonctionsnD.Verif_nom_ou_type(nom, *entreePrinc, "** lecture d'une fonction nD d'une loi de comportement **");
  if (lesFonctionsnD.Existe(nom))
    f = lesFonctionsnD.Trouve(nom);
  else
  {
    // The name "_" marks a function defined in place and known only to this law. The error exit
    // below and Affiche rely on that name to tell it from a registry function, so it must not be
    // changed in one place alone.
    std::string interne("_");
    Fonction_nD::Fin_entete(*entreePrinc, "_", Id_Nom_Fonction_nD(nom));
    f = Fonction_nD::New_Fonction_nD(interne, Id_Nom_Fonction_nD(nom));
    // fct receives the function before its data are read. If that reading throws, the object is
    // still held by the law and not just by a local pointer.
    fct.Change(f);
    f->LectDonnParticulieres_Fonction_nD("_", entreePrinc);
  }
  // a registry function is checked too, so that no error exit can happen in the solve
  if (f->NbComposante() != 1)
  {
    std::cout << "\n erreur en lecture, la fonction " << nom << " est une fonction vectorielle a   "
              << f->NbComposante() << " composantes alors qu'elle devrait etre scalaire ! "
              << " elle n'est donc pas utilisable !! ";
    std::string tag = "\n**erreur** \n";
    tag += lecteur;
    tag += "(...";
    // For a registry function, fct may still hold the function of an earlier reading, so it is
    // emptied. A function defined in place is already in fct and is left there.
    if (f->NomFonction() != "_")
      fct.Change(nullptr);
    entreePrinc->MessageBuffer(tag);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  fct.Change(f);
}

// ------------------------------------------------------------------ printing

void LoiContraintesPlanesDouble::Affiche() const
{
  std::cout << "\n .......  loi de comportement LoiContraintesPlanesDouble ........";
  std::cout << "\n type_de_contrainte: " << Nom_contrainte_mathematique(type_de_contrainte) << " prec= " << prec
            << " ";
  if (type_de_contrainte == PENALISATION)
    std::cout << " fac_penal= " << fac_penal << " ";
  if (type_de_contrainte == NEWTON_LOCAL)
  {
    std::cout << "\n reglage_algo_newton_equadiff: ";
    algo_newton_equadiff.Affiche();
    std::cout << " maxi_delta_var_eps_sur_iter_pour_Newton_ " << maxi_delta_var_eps_sur_iter_pour_Newton << " ";
    // Prints nothing for a tolerance that no function drives. A registry function is given by its
    // name alone, while one defined in place is printed in full, as its name would tell the reader
    // nothing.
    auto pilotage = [](const char* titre, const FonctionLoi& f) {
      if (!f)
        return;
      std::cout << titre;
      if (f->NomFonction() != "_")
        std::cout << f->NomFonction();
      else
        f->Affiche(0);
      std::cout << "\n";
    };
    pilotage("\n pilotage tol_residu: ", fct_tolerance_residu);
    pilotage("\n pilotage tol_residu_rel: ", fct_tolerance_residu_rel);
    Affiche_niveau_affichage();
    std::cout << " sortie_post " << sortie_post << " ";
    std::cout << " calcul_en_3D_via_direction_quelconque " << calcul_en_3D_via_direction_quelconque << " ";
  }
  if (loi_associee_CP2)
    loi_associee_CP2->Affiche();
  std::cout << "\n .......  fin de la loi de comportement LoiContraintesPlanesDouble ........";
}

void LoiContraintesPlanesDouble::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::ofstream* sort = entreePrinc.Commande_pointInfo();
  std::cout << "\n definition standart pour CP2  (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  // The question is asked before the stream is tested, so the answer is consumed even when there
  // is no file to write to.
  const std::string rep = lect_return_defaut(false, "o");
  if (sort == nullptr)
    return;
  *sort << "\n# ....... loi de comportement de contrainte plane double (uniaxiale), exemple pour une loi "
           "elastique ........"
        << "\n#    toto LOI_CONTRAINTES_PLANES_DOUBLE"
        << "\n#      NEWTON_LOCAL  avec_parametres_de_reglage_"
        << "\n#        nb_iteration_maxi_  20"
        << "\n#        nb_dichotomie_maxi_  20"
        << "\n#        tolerance_residu_ 1.e-3"
        << "\n#      fin_parametres_reglage_Algo_Newton_"
        << "\n#      ISOELAS"
        << "\n#        200000  0.3"
        << "\n#    fin_loi_contrainte_plane  # --- fin de la loi de contrainte plane double"
        << "\n\n";
  // The short example is already written at this point. Any answer other than o, O or 0 adds the
  // exhaustive one; an empty answer counts as "o" through the default given above.
  if (rep == "o" || rep == "O" || rep == "0")
    return;
  *sort
      << "\n# la premiere ligne indique la methode pour imposer les contraintes transversales nulles:"
      << "\n#   PERTURBATION deformation_transversale : a chaque iteration (implicite) ou increment (explicite)"
      << "\n#     les deformations d'epaisseur et de largeur eps33 et eps22 sont mises a jour a partir du"
      << "\n#     module de compressibilite et de la condition de contraintes"
      << "\n#   NEWTON : un Newton local a chaque point d'integration, converge par defaut a une precision"
      << "\n#     relative de 0.005 fois la plus grande composante de contrainte"
      << "\n# apres la methode, avec_parametres_de_reglage_ ouvre un bloc optionnel de mots cles suivis"
      << "\n# de leur valeur, dans un ordre quelconque, une ou plusieurs paires par ligne, ferme par une"
      << "\n# ligne contenant seulement fin_parametres_reglage_Algo_Newton_ :"
      << "\n#   nb_iteration_maxi_  20"
      << "\n#   nb_dichotomie_maxi_  20"
      << "\n#   tolerance_residu_ 5.e-3"
      << "\n#   tolerance_residu_rel_ 1.e-4"
      << "\n#   mini_hsurh0_ 1.e-4   mini_bsurb0_ 1.e-4  (par defaut 0.001)"
      << "\n#   maxi_hsurh0_ 1000.   maxi_bsurb0_ 1000.  (par defaut 1000)"
      << "\n#   maxi_delta_var_eps_sur_iter_pour_Newton_ 0.2  (par defaut 0.1, une valeur negative supprime"
      << "\n#     la limitation)"
      << "\n#   calcul_en_3D_via_direction_quelconque_ : comportement particulier qui utilise la loi 3D"
      << "\n#     suivant des directions quelconques, mis en place pour verifier la seconde version de la loi"
      << "\n#     de plissement, pas d'utilisation generale"
      << "\n#   sortie_post_ 1 (par defaut 0: aucun indicateur; sinon les indicateurs de resolution courants"
      << "\n#     sont disponibles en post-traitement, pour l'increment courant seulement)"
      << "\n#   permet_affichage_ 5 (un niveau d'affichage local en plus du global; 0, le defaut, laisse"
      << "\n#     le niveau global)"
      << "\n# exemple complet:"
      << "\n#   NEWTON_LOCAL  avec_parametres_de_reglage_"
      << "\n#     nb_iteration_maxi_  20  nb_dichotomie_maxi_  20"
      << "\n#     tolerance_residu_ 5.e-3  tolerance_residu_rel_ 1.e-4"
      << "\n#     mini_hsurh0_ 1.e-4  mini_bsurb0_ 1.e-4  maxi_hsurh0_ 1000.  maxi_bsurb0_ 1000."
      << "\n#     maxi_delta_var_eps_sur_iter_pour_Newton_ 0.2  sortie_post_ 1  permet_affichage_ 3"
      << "\n#   fin_parametres_reglage_Algo_Newton_"
      << "\n# les tolerances peuvent etre pilotees par des fonctions nD:"
      << "\n#   tolerance_residu_  =fonction_nD: fc1"
      << "\n#   tolerance_residu_rel_  =fonction_nD: fc2"
      << "\n# la seconde ligne donne la loi 3D, suivie de sa propre syntaxe"
      << "\n    PERTURBATION deformation_transversale"
      << "\n    HYSTERESIS_3D"
      << "\n#   ... les parametres de la loi d'hysteresis ..."
      << "\n#   un mot cle de fin termine la loi"
      << "\n    fin_loi_contrainte_plane_double   # ----- fin de Loi de contrainte plane double"
      << "\n";
}

// ------------------------------------------------------------------ records, forwarding

int LoiContraintesPlanesDouble::TestComplet()
{
  // The product acts as a logical and: with 1 for the wrapper and 0 for an incomplete inner law
  // the result is 0. A wrapper without an inner law is incomplete whatever the base class answers.
  int ret = LoiAbstraiteGeneral::TestComplet();
  if (!loi_associee_CP2)
    return 0;
  return ret * loi_associee_CP2->TestComplet();
}

// The caller receives a raw pointer and becomes its owner. The container of the inner law is only
// lent to the constructor: interne destroys it on return, so SaveCP2 has to hold its own copy and
// not this pointer.
Loi_comp_abstraite::SaveResul* LoiContraintesPlanesDouble::New_et_Initialise()
{
  std::unique_ptr<SaveResul> interne(loi_associee_CP2 ? loi_associee_CP2->New_et_Initialise() : nullptr);
  auto* s = new SaveCP2(interne.get());
  // The principal strain tables, one component per direction, are created only for the calculation
  // along arbitrary directions. The option must therefore be known before the containers are made;
  // turning it on afterwards would leave existing points without them.
  if (calcul_en_3D_via_direction_quelconque)
  {
    s->Creation_def_mecanique();
    s->def_P.Change_taille(3);
    s->def_P_t.Change_taille(3);
  }
  return s;
}

void LoiContraintesPlanesDouble::Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilat,
                                                    LesPtIntegMecaInterne& lesPtMeca)
{
  // the strain measure is checked here, so that no error exit can happen inside a solve
  const DefTransverse::Famille f =
      DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanesDouble::Activation_donnees(... \n");
  // Calculation along arbitrary directions is accepted only with the Almansi family. The other
  // strain measures pass this check as long as that option is off.
  KV_VERIF(!calcul_en_3D_via_direction_quelconque || f == DefTransverse::ALMANSI,
           "\nErreur : type de deformation qui n'est pas actuellement pris en compte, type= "
               << Nom_type_deformation(type_de_deformation) << "\n LoiContraintesPlanesDouble::Limitation2_h_b(.. \n");
  // The inner law is activated with the same nodes and points as the wrapper, so that whatever it
  // needs there is set up as if it were used alone.
  if (loi_associee_CP2)
    loi_associee_CP2->Activation_donnees(tabnoeud, dilat, lesPtMeca);
  Activ_donnees(tabnoeud, dilat, lesPtMeca);
}

// The inner law must be given its own container, not the wrapper's: it would not recognise a
// SaveCP2. The reference cast throws std::bad_cast if the point belongs to another law.
double LoiContraintesPlanesDouble::Module_young_equivalent(Enum_dure temps, const Deformation& def,
                                                           SaveResul* saveResul)
{
  auto& save = dynamic_cast<SaveCP2&>(*saveResul);
  return loi_associee_CP2->Module_young_equivalent(temps, def, save.save_resul_interne);
}

double LoiContraintesPlanesDouble::Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def,
                                                                     SaveResul* saveResul)
{
  auto& save = dynamic_cast<SaveCP2&>(*saveResul);
  return loi_associee_CP2->Module_compressibilite_equivalent(temps, def, save.save_resul_interne);
}

double LoiContraintesPlanesDouble::Eps33BH(SaveResul* saveResul) const
{
  const auto& save = dynamic_cast<const SaveCP2&>(*saveResul);
  const DefTransverse::Famille f =
      DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanesDouble::Eps33BH(... \n");
  // A stored ratio of 0 means the thickness has not been computed yet. It is replaced by 1, the
  // undeformed state, since a strain measure cannot be formed from a zero thickness.
  return DefTransverse::Eps_BH(f, save.hsurh0 == 0. ? 1. : save.hsurh0);
}

double LoiContraintesPlanesDouble::Eps22BH(SaveResul* saveResul) const
{
  const auto& save = dynamic_cast<const SaveCP2&>(*saveResul);
  const DefTransverse::Famille f =
      DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanesDouble::Eps22BH(... \n");
  return DefTransverse::Eps_BH(f, save.bsurb0 == 0. ? 1. : save.bsurb0);
}

double LoiContraintesPlanesDouble::HsurH0(SaveResul* saveResul) const
{
  // The ratio is returned as stored, with no replacement of 0 by 1. Eps33BH and Rapport_section do
  // make that replacement, so a caller that divides by this value must deal with 0 itself.
  return dynamic_cast<const SaveCP2&>(*saveResul).hsurh0;
}

const Vecteur* LoiContraintesPlanesDouble::d_HsurH0(SaveResul* saveResul, Vecteur& d_h) const
{
  const auto& save = dynamic_cast<const SaveCP2&>(*saveResul);
  // The derivatives are copied into the caller's vector and the returned pointer designates that
  // vector, so the result stays valid when the container changes later.
  d_h = save.d_hsurh0;
  return &d_h;
}

double LoiContraintesPlanesDouble::BsurB0(SaveResul* saveResul) const
{
  return dynamic_cast<const SaveCP2&>(*saveResul).bsurb0;
}

const Vecteur* LoiContraintesPlanesDouble::d_BsurB0(SaveResul* saveResul, Vecteur& d_b) const
{
  const auto& save = dynamic_cast<const SaveCP2&>(*saveResul);
  d_b = save.d_bsurb0;
  return &d_b;
}

namespace {

// A point never computed has its ratios at 1.
double Ratio_calcule(double r) { return r != 0. ? r : 1.; }

}  // namespace

// Gives the section ratio as the product of the width and thickness ratios: with 0.98 and 0.97, r
// is 0.9506. When the answer is false r is left untouched, so the caller must test the return
// value before using it.
bool LoiContraintesPlanesDouble::Rapport_section(SaveResul* saveResul, double& r) const
{
  // the other methods keep the ratios at 1: the element's own update stays
  if (type_de_contrainte != NEWTON_LOCAL && type_de_contrainte != PERTURBATION)
    return false;
  const auto& save = dynamic_cast<const SaveCP2&>(*saveResul);
  r = Ratio_calcule(save.bsurb0) * Ratio_calcule(save.hsurh0);
  return true;
}

// Null means that no derivative is available: a method that does not update the ratios, a point
// whose derivatives have not been filled, or two tables of different sizes. Otherwise the pointer
// designates a buffer of the law that the next call overwrites, so a caller handling several
// points must use or copy it before asking for another.
const Vecteur* LoiContraintesPlanesDouble::d_Rapport_section(SaveResul* saveResul) const
{
  if (type_de_contrainte != NEWTON_LOCAL && type_de_contrainte != PERTURBATION)
    return nullptr;
  const auto& save = dynamic_cast<const SaveCP2&>(*saveResul);
  const int n = save.d_hsurh0.Taille();
  if (n == 0 || save.d_bsurb0.Taille() != n)
    return nullptr;
  const double b = Ratio_calcule(save.bsurb0), h = Ratio_calcule(save.hsurh0);
  if (d_rapport_section.Taille() != n)
    d_rapport_section.Change_taille(n);
  // This is the derivative of a product, with indices starting at 1. For b = 0.9, h = 0.8, a
  // thickness derivative of 0.1 and a width derivative of 0.2, the term is 0.9 * 0.1 + 0.8 * 0.2 =
  // 0.25.
  for (int i = 1; i <= n; ++i) d_rapport_section(i) = b * save.d_hsurh0(i) + h * save.d_bsurb0(i);
  return &d_rapport_section;
}

void LoiContraintesPlanesDouble::IndiquePtIntegMecaInterne(const PtIntegMecaInterne* ptintmeca)
{
  if (loi_associee_CP2)
    loi_associee_CP2->IndiquePtIntegMecaInterne(ptintmeca);
  // The base class must record the point too: Contexte_interne later passes ptintmeca_en_cours on
  // to the inner law, and a stale value there would undo the forwarding done just above.
  Loi_comp_abstraite::IndiquePtIntegMecaInterne(ptintmeca);
}
