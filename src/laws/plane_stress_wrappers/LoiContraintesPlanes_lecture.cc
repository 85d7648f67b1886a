// Plane-stress wrapper: the command-file entry, its template, the display and the
// restart record of the law.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "enums/Enum_categorie_loi_comp.h"
#include "enums/EnumFonction_nD.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/VerifCoefLoi.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/plane_stress_wrappers/DefTransverse.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"
#include "laws/plane_stress_wrappers/ReglagesNewtonEnveloppe.h"

namespace {

const char* const appelant_cp = "LoiContraintesPlanes::LectureDonneesParticulieres";

// Whether the current record holds the word.
bool Contient_cp(const UtilLecture* entreePrinc, const char* mot)
{
  // This is a substring search over the whole filtered record: it neither moves the read position
  // in flot_donnee nor checks that the match is a separate word.
  return entreePrinc->ligne_filtree.find(mot) != std::string::npos;
}

// An option "mot value" of the method line, looked for in the whole line; when present it
// must be the next word.
template <class F>
void Option_ligne_cp(UtilLecture* entreePrinc, const char* mot, const char* message, const char* tag, F lit_valeur)
{
  // An absent option leaves its default and consumes nothing. A present one has to be the next
  // word, so the order of the calls fixes the order on the line: with "fac= 20 prec= 0.01", the
  // call for prec= finds the word, reads fac= instead and stops with an error. The keyword also
  // needs a blank after it, since "prec=0.01" is read as one word and differs from "prec=".
  if (!Contient_cp(entreePrinc, mot)) return;
  std::string lu;
  *entreePrinc->flot_donnee >> lu;
  if (lu != mot)
  {
    std::cout << message << " alors que l'on a lue " << lu;
    entreePrinc->MessageBuffer(tag);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  lit_valeur();
}

}  // namespace

// ------------------------------------------------------------------ command file

void LoiContraintesPlanes::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                       LesFonctions_nD& lesFonctionsnD)
{
  if (ParaGlob::Dimension() != 3)
  {
    std::cout << "\n *** erreur 1 : la dimension de l'espace doit etre 3, pour pouvoir utiliser une loi de "
                 "contrainte plane ";
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  *entreePrinc->flot_donnee >> type_de_contrainte;
  // The defaults are set before the options are read, so that a second reading into the same
  // object does not keep the values of the first.
  prec = 0.005;
  fac_penal = 30.;
  bool reglages_lus = false;
  switch (type_de_contrainte)
  {
    case MULTIPLICATEUR_DE_LAGRANGE:
    case PENALISATION:
    {
      // Both methods accept the same three options, in the order prec=, fac=, permet_affichage_.
      // The penalty factor can thus be given with the Lagrange multiplier as well.
      Option_ligne_cp(entreePrinc, "prec=", "\n erreur en lecture de la loi Contraintes planes, on attendait le mot cle prec=",
                      "**erreur 4 LoiContraintesPlanes::LectureDonneesParticulieres (...**",
                      [&] { *entreePrinc->flot_donnee >> prec; });
      Option_ligne_cp(entreePrinc, "fac=", "\n erreur en lecture de la loi Contraintes planes, on attendait le mot cle fac=",
                      "**erreur 5 LoiContraintesPlanes::LectureDonneesParticulieres (...**",
                      [&] { *entreePrinc->flot_donnee >> fac_penal; });
      Option_ligne_cp(entreePrinc, "permet_affichage_",
                      "\n erreur en lecture de la loi Contraintes planes, on attendait le mot cle permet_affichage_ ",
                      "**erreur 51 LoiContraintesPlanes::LectureDonneesParticulieres (...**", [&] {
                        Lecture_permet_affichage(entreePrinc, lesFonctionsnD);
                        // The display level is copied into the Newton solver, which keeps its own;
                        // setting permet_affichage alone would not reach it.
                        algo_newton_equadiff.Modif_affichage(permet_affichage);
                      });
      break;
    }
    case NEWTON_LOCAL:
      // The settings block is optional. Its keyword must end the method record, because
      // Lecture_reglages_newton starts by moving to the next one.
      if (Contient_cp(entreePrinc, "avec_parametres_de_reglage_"))
      {
        ReglagesNewtonEnveloppe::Verifie_fin(entreePrinc, Id_comport(), "avec_parametres_de_reglage_", false);
        Lecture_reglages_newton(entreePrinc, lesFonctionsnD);
        // Once the block is read, the current record is its closing one and no longer the
        // method's, so the end-of-record check below has to be skipped.
        reglages_lus = true;
      }
      break;
    case PERTURBATION:
    {
      // Two tests give two messages: the first catches a record without the word at all, the
      // second a record where another word comes before it.
      if (!Contient_cp(entreePrinc, "deformation_epaisseur"))
      {
        std::cout << "\n erreur en lecture du type de perturbation : pour l'instant seule "
                  << " le type: deformation_epaisseur , est pris en compte ";
        entreePrinc->MessageBuffer("**erreur 3 LoiContraintesPlanes::LectureDonneesParticulieres (...**");
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      std::string lu;
      *entreePrinc->flot_donnee >> lu;
      if (lu != "deformation_epaisseur")
      {
        std::cout << "\n erreur en lecture de la loi Contraintes planes, on attendait le mot cle deformation_epaisseur"
                  << " alors que l'on a lue " << lu;
        entreePrinc->MessageBuffer("**erreur 2 LoiContraintesPlanes::LectureDonneesParticulieres (...**");
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      break;
    }
    default:
      std::cout << "\nErreur : valeur incorrecte du type de contrainte lue !: "
                << Nom_contrainte_mathematique(type_de_contrainte) << " \n";
      entreePrinc->MessageBuffer("**erreur 6 LoiContraintesPlanes::LectureDonneesParticulieres (...**");
      throw UtilLecture::ErrNouvelleDonnee(-1);
  }

  // the method record ends with its options (the settings block checks its own records)
  if (!reglages_lus)
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {},
                                "la methode " + Nom_contrainte_mathematique(type_de_contrainte));
  // the inner law: its keyword on a record of its own, then its block
  entreePrinc->NouvelleDonnee();
  std::string nom_loi;
  *entreePrinc->flot_donnee >> nom_loi;
  // The unique_ptr owns the new law until it is known to be a mechanical one, so a refusal before
  // that point deletes it and leaves the current inner law in place.
  std::unique_ptr<LoiAbstraiteGeneral> loi(LesLoisDeComp::Def_loi(nom_loi));
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la loi interne " + nom_loi);
  // The category is noted now, while loi surely owns the object; it serves the error message when
  // the cast below gives null.
  const Enum_categorie_loi_comp categorie_interne = loi->Id_categorie();
  auto* interne = dynamic_cast<Loi_comp_abstraite*>(loi.get());
  entreePrinc->NouvelleDonnee();
  if (interne != nullptr)
  {
    // Ownership moves to loi_associee_CP before the inner law reads its data. The previous inner
    // law is deleted first, so reading again does not leak it. If the inner reading throws, the
    // new law already belongs to the wrapper.
    loi.release();
    delete loi_associee_CP;
    loi_associee_CP = interne;
    loi_associee_CP->LectureDonneesParticulieres(entreePrinc, lesCourbes1D, lesFonctionsnD);
  }
  // For an inner law that passed the cast, the category is asked for again after its data are
  // read; otherwise the one noted earlier is used. The cast alone is not enough: the category must
  // also belong to the mechanical group.
  const Enum_categorie_loi_comp cat = (interne != nullptr) ? loi_associee_CP->Id_categorie() : categorie_interne;
  if (interne == nullptr || !GroupeMecanique(cat))
  {
    std::cout << "\n erreur1 en lecture des lois constitutives elementaire d'une loi LoiContraintesPlanes"
              << "\n la loi lue: " << nom_loi << " n'est pas une loi mecanique, elle fait partie "
              << " de la categorie: " << Nom_categorie_loi_comp(cat);
    entreePrinc->MessageBuffer("**erreur 7 LoiContraintesPlanes::LectureDonneesParticulieres (...**");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // This check and the next need the inner law complete, hence their place after its
  // LectureDonneesParticulieres.
  VerifCoefLoi::Verifie_loi_interne_3D(*entreePrinc, Id_comport(), loi_associee_CP->Id_comport(),
                                       loi_associee_CP->Dimension_loi());
  // the local Newton solves sig33 = 0 on the inner law's tangent with respect to the strain;
  // without it the other methods do not reach plane stress once the law yields
  VerifCoefLoi::Verifie_loi_interne_tangente(*entreePrinc, Id_comport(), *loi_associee_CP,
                                             "la loi " + Nom_comp(Id_comport()));
  // This must follow the reading of the inner law, from which it derives data; the restart reader
  // makes the same call at the same stage.
  Derive_de_loi_interne();
  // the closing record; one holding a section keyword means it is missing, and that
  // record stays current for the next reader
  const bool fermeture = !MotCle(Tableau<std::string>{}).SimotCle(entreePrinc->ligne_filtree);
  if (Contient_cp(entreePrinc, "fin_loi_contrainte_plane"))
    VerifCoefLoi::Apres_le_mot_cle(*entreePrinc, Id_comport(), "fin_loi_contrainte_plane");
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, fermeture);
  // the measure is refused here rather than inside a computation
  DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::LectureDonneesParticulieres \n");
}

// Reads the function that drives one tolerance, either by the name of a function already stored in
// lesFonctionsnD or by a function type, whose definition then follows in the command file. In both
// cases the function ends up in fct, and fct is left unchanged when an error is thrown.
void LoiContraintesPlanes::Lecture_fonction_tolerance(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD,
                                                      FonctionLoi& fct, const char* mot_cle)
{
  std::string nom;
  if (!entreePrinc->Lecture_mot_cle_et_string(appelant_cp, mot_cle, nom))
  {
    entreePrinc->MessageBuffer("**erreur en lecture**  tolerance_residu_ via une fonction nD");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  Fonction_nD* f = nullptr;
  std::unique_ptr<Fonction_nD> nouvelle;
  lesFonctionsnD.Verif_nom_ou_type(nom, *entreePrinc, "** lecture d'une fonction nD d'une loi de comportement **");
  // A known name wins over a type: the stored function is shared and nouvelle stays empty, which
  // is what separates the two cases in the rest of the method.
  if (lesFonctionsnD.Existe(nom))
    f = lesFonctionsnD.Trouve(nom);
  else
  {
    // Here nom is a function type. The local function is given the name "_", the mark by which
    // Affiche and Ecriture_tolerance later recognise a function that has no entry of its own among
    // the shared ones.
    Fonction_nD::Fin_entete(*entreePrinc, "_", Id_Nom_Fonction_nD(nom));
    nouvelle.reset(Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(nom)));
    nouvelle->LectDonnParticulieres_Fonction_nD("_", entreePrinc);
    lesFonctionsnD.Lien_fonction(nouvelle.get());
    f = nouvelle.get();
  }
  // a shared function too must give one value: no error exit may happen in the Newton
  if (f->NbComposante() != 1)
  {
    std::cout << "\n erreur en lecture, la fonction " << nom << " est une fonction vectorielle a   "
              << f->NbComposante() << " composantes alors qu'elle devrait etre scalaire ! "
              << " elle n'est donc pas utilisable !! ";
    entreePrinc->MessageBuffer(std::string("\n**erreur** \n") + "LoiContraintesPlanes::LectureDonneesParticulieres" +
                               "(...");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // Released once the function has passed the check: before that, a throw lets the unique_ptr
  // delete a local function. For a shared function the pointer is empty and this does nothing.
  nouvelle.release();
  fct.Change(f);
}

// Reads the keyword and value pairs of the Newton settings, in free order and possibly several to
// a line, up to the closing keyword. A keyword given twice keeps its last value, and a setting
// that is not mentioned keeps the value it had on entry.
void LoiContraintesPlanes::Lecture_reglages_newton(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD)
{
  MotCle motCle(Tableau<std::string>{});
  const char* const fin = "fin_parametres_reglage_Algo_Newton_";
  // the stream of the current record (a new one at each record)
  auto flot = [entreePrinc]() -> std::istream& { return *entreePrinc->flot_donnee; };
  auto lit = [this, entreePrinc](auto& v) { ReglagesNewtonEnveloppe::Lit(entreePrinc, Id_comport(), v); };
  auto verifie_mot_cle_global = [&] { ReglagesNewtonEnveloppe::Verifie_mot_cle_global(entreePrinc, Id_comport(), motCle); };
  entreePrinc->NouvelleDonnee();
  // The whole record is searched for the closing keyword before a word is read, so a block closed
  // at once, with no settings, never enters the loop.
  while (!Contient_cp(entreePrinc, fin))
  {
    verifie_mot_cle_global();
    std::string mot;
    flot() >> mot;
    // a line exhausted: the first keyword of the next one is read at once
    while (flot().fail())
    {
      // Failing at the end of the line just means that the pairs of this record are used up. With
      // "nb_iteration_maxi_  20", the first pass reads the pair, the second fails on eof and moves
      // to the next record. A failure without eof is a real reading error. The loop repeats so
      // that a record with nothing to read is passed over.
      if (!flot().eof())
        ReglagesNewtonEnveloppe::Erreur_lecture(entreePrinc, Id_comport());
      entreePrinc->NouvelleDonnee();
      verifie_mot_cle_global();
      flot() >> mot;
    }
    // The closing keyword can also turn up here, when the record fetched just above holds it: the
    // while condition was tested on the previous record.
    if (mot == fin) break;
    if (mot == "nb_iteration_maxi_")
    {
      int n = 0;
      lit(n);
      // Zero is accepted; a negative count is refused before it reaches the solver.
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
      const bool relative = (mot == "tolerance_residu_rel_");
      // a value, or "=fonction_nD:" and a name
      const std::streampos pos = flot().tellg();
      std::string suivant;
      flot() >> suivant;
      if (suivant == "=fonction_nD:")
      {
        // The rewind puts "=fonction_nD:" back in front, as Lecture_fonction_tolerance reads that
        // keyword itself together with the name. The flags are cleared first: a word ending the
        // line sets eof, a missing one also sets fail, and seekg does nothing while fail is set.
        flot().clear();
        flot().seekg(pos);
        Lecture_fonction_tolerance(entreePrinc, lesFonctionsnD,
                                   relative ? fct_tolerance_residu_rel : fct_tolerance_residu, "=fonction_nD:");
      }
      else
      {
        // Same rewind, so that the value is read by lit with its usual error handling, including
        // when nothing follows the keyword.
        flot().clear();
        flot().seekg(pos);
        double v = 0.;
        lit(v);
        VerifCoefLoi::Verifie(*entreePrinc, Id_comport(), mot, v, VerifCoefLoi::POSITIF_OU_NUL);
        if (relative)
        {
          // A number cancels a function given earlier for the same tolerance; without this, the
          // fct_ member would still designate the old function. The absolute and relative
          // tolerances are handled separately, so one can be a number and the other a function.
          algo_newton_equadiff.Modif_prec_res_rel(v);
          fct_tolerance_residu_rel.Change(nullptr);
        }
        else
        {
          algo_newton_equadiff.Modif_prec_res_abs(v);
          fct_tolerance_residu.Change(nullptr);
        }
      }
    }
    else if (mot == "maxi_delta_var_eps_sur_iter_pour_Newton_")
      lit(maxi_delta_var_eps_sur_iter_pour_Newton);
    else if (mot == "mini_delta_x_")
    {
      double v = 0.;
      lit(v);
      algo_newton_equadiff.Modif_mini_delta_x(v);
    }
    else if (mot == "coef_mini_delta_x_")
    {
      double v = 0.;
      lit(v);
      algo_newton_equadiff.Modif_coef_mini_delta_x(v);
    }
    else if (mot == "mini_hsurh0_")
    {
      // the ratio starts at 1: its bounds are on either side
      lit(mini_hsurh0);
      // Both limits are strict: 1.e-4 is accepted, whereas 0 and 1 are refused. With maxi_hsurh0 >
      // 1 below, the starting ratio always lies strictly between the two bounds given here.
      ReglagesNewtonEnveloppe::Verifie(entreePrinc, Id_comport(), mini_hsurh0 > 0. && mini_hsurh0 < 1., mot, mini_hsurh0,
                                       "0 < valeur < 1");
    }
    else if (mot == "maxi_hsurh0_")
    {
      lit(maxi_hsurh0);
      ReglagesNewtonEnveloppe::Verifie(entreePrinc, Id_comport(), maxi_hsurh0 > 1., mot, maxi_hsurh0, "valeur > 1");
    }
    else if (mot == "sortie_post_")
      lit(sortie_post);
    else if (mot == "permet_affichage_")
    {
      Lecture_permet_affichage(entreePrinc, lesFonctionsnD);
      // This keyword sets the level of the law and that of the solver.
      // permet_affichage_specifique_newton_ sets the solver's alone, so when both are given, the
      // later one decides the solver's level.
      algo_newton_equadiff.Modif_affichage(permet_affichage);
    }
    else if (mot == "permet_affichage_specifique_newton_")
    {
      double v = 0.;
      lit(v);
      // The value is read as a real and truncated toward zero: 2.7 gives level 2.
      algo_newton_equadiff.Modif_affichage(static_cast<int>(v));
    }
    else
    {
      ReglagesNewtonEnveloppe::Mot_inconnu(entreePrinc, Id_comport(), mot);
    }
  }
  // the closing keyword ends its record
  ReglagesNewtonEnveloppe::Verifie_fin(entreePrinc, Id_comport(), fin, false);
}

// ------------------------------------------------------------------ template

void LoiContraintesPlanes::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  // An empty answer counts as "o" and gives the short template alone.
  std::cout << "\n definition standart pour CP (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  std::ofstream* sortie = entreePrinc.Commande_pointInfo();
  // Without an open command file there is nowhere to write the template, and the method ends
  // quietly.
  if (sortie == nullptr) return;
  std::ostream& sort = *sortie;
  // The keywords printed in this template are plain text, compared word for word by
  // Lecture_reglages_newton and LectureDonneesParticulieres; renaming one means changing it here
  // as well.
  sort << "\n#   --- exemple de declaration pour une loi elastique --- "
       << "\n#   "
       << "\n   toto LOI_CONTRAINTES_PLANES    "
       << "\n          NEWTON_LOCAL \tavec_parametres_de_reglage_   "
       << "\n                    nb_iteration_maxi_  20   "
       << "\n                    nb_dichotomie_maxi_  20   "
       << "\n                    tolerance_residu_ 1.e-3   "
       << "\n                    tolerance_residu_rel_ 1.e-4   "
       << "\n                 fin_parametres_reglage_Algo_Newton_   "
       << "\n   "
       << "\n     ISOELAS   "
       << "\n       200000  0.3   "
       << "\n   fin_loi_contrainte_plane  # --- fin de la loi de contrainte plane  "
       << "\n\n \n ";
  // The digit 0 is accepted for the letter o. Any other answer goes on to the full description,
  // written after the short example.
  if (rep == "o" || rep == "O" || rep == "0") return;
  sort << "\n# .......  loi de comportement LoiContraintesPlanes ........"
       << "\n#  la premiere ligne indique la methode utilisee pour imposer la condition de contrainte plane "
       << "\n#  - PERTURBATION deformation_epaisseur : a chaque iteration (implicite) ou increment (explicite) "
       << "\n#    la deformation d'epaisseur eps33 est mise a jour a partir du module de compressibilite "
       << "\n#    et de la condition de contrainte plane "
       << "\n#  - NEWTON_LOCAL : on itere localement en chaque point d'integration jusqu'a ce que la condition "
       << "\n#    soit satisfaite, par defaut a une precision de 0.005 sur la contrainte sig33 "
       << "\n#    apres NEWTON_LOCAL on peut indiquer avec_parametres_de_reglage_ : suit alors un bloc "
       << "\n#    de couples mot cle - valeur, dans un ordre quelconque, eventuellement plusieurs par ligne, "
       << "\n#    la derniere ligne ne contenant que le mot cle fin_parametres_reglage_Algo_Newton_ "
       << "\n# le nombre d'iteration  ex: nb_iteration_maxi_  20 "
       << "\n# le nombre de dichotomie ex: nb_dichotomie_maxi_  20 "
       << "\n# la tolerance absolue sur le residu ex: tolerance_residu_ 5.e-3 "
       << "\n# la tolerance relative sur le residu ex: tolerance_residu_rel_ 1.e-4 "
       << "\n# le minimum de variation de h sur h0 (par defaut 0.001) ex: mini_hsurh0_ 1.e-4 "
       << "\n# le maximum de variation de h sur h0 (par defaut 1000) ex: maxi_hsurh0_ 4 "
       << "\n# la variation maxi de la deformation d'epaisseur a chaque iteration de Newton (par defaut 0.1, "
       << "\n# une valeur negative indique qu'il n'y a pas de limite) ex: "
       << "\n# maxi_delta_var_eps_sur_iter_pour_Newton_ 0.2           "
       << "\n# sortie_post_ (par defaut 0) : une valeur non nulle permet d'acceder en post-traitement aux "
       << "\n# indicateurs de resolution courants (iterations et dichotomies) de l'increment seulement "
       << "\n# ex: sortie_post_ 1 "
       << "\n# permet_affichage_ : un niveau d'affichage local qui s'ajoute au niveau global, 0 par defaut "
       << "\n# ex: permet_affichage_ 5  "
       << "\n#  exemple d'un second bloc de parametres: "
       << "\n#          NEWTON_LOCAL  avec_parametres_de_reglage_ "
       << "\n#                  nb_iteration_maxi_  20  nb_dichotomie_maxi_  20 "
       << "\n#                  tolerance_residu_ 5.e-3 "
       << "\n#          fin_parametres_reglage_Algo_Newton_ "
       << "\n#  les tolerances peuvent etre pilotees par des fonctions nD: "
       << "\n#      tolerance_residu_  =fonction_nD: fc1 "
       << "\n#      tolerance_residu_rel_  =fonction_nD: fc2 "
       << "\n#  la ligne qui suit donne obligatoirement le nom de la loi 3D, suivi de sa syntaxe propre "
       << "\n#  par exemple: "
       << "\n\t\tPERTURBATION deformation_epaisseur  "
       << "\n\t\t  HYSTERESIS_3D\t"
       << "\n#  puis un mot cle de fermeture termine la loi "
       << "\n          fin_loi_contrainte_plane   # ----- fin de Loi de contrainte plane " << std::endl;
}

// ------------------------------------------------------------------ display

void LoiContraintesPlanes::Affiche() const
{
  std::cout << "\n .......  loi de comportement LoiContraintesPlanes ........";
  std::cout << "\n type_de_contrainte: " << Nom_contrainte_mathematique(type_de_contrainte) << " prec= " << prec
            << " ";
  if (type_de_contrainte == PENALISATION) std::cout << " fac_penal= " << fac_penal << " ";
  // The solver settings and the tolerance functions are shown for the local Newton alone, whereas
  // prec is printed for every method.
  if (type_de_contrainte == NEWTON_LOCAL)
  {
    std::cout << "\n reglage_algo_newton_equadiff: ";
    algo_newton_equadiff.Affiche();
    std::cout << " maxi_delta_var_eps_sur_iter_pour_Newton_ " << maxi_delta_var_eps_sur_iter_pour_Newton << " ";
    auto fonction = [](const char* titre, const FonctionLoi& f) {
      if (!f) return;
      std::cout << titre;
      // A local function, named "_", can be identified by its content alone, so it is displayed in
      // full; for a shared one the name is enough.
      if (f->NomFonction() == "_")
        f->Affiche(0);
      else
        std::cout << f->NomFonction();
      std::cout << "\n";
    };
    fonction("\n pilotage tol_residu: ", fct_tolerance_residu);
    fonction("\n pilotage tol_residu_rel: ", fct_tolerance_residu_rel);
  }
  Affiche_niveau_affichage();
  std::cout << " sortie_post " << sortie_post << " ";
  if (loi_associee_CP != nullptr) loi_associee_CP->Affiche();
  std::cout << "\n .......  fin de la loi de comportement LoiContraintesPlanes ........";
}

// ------------------------------------------------------------------ restart

void LoiContraintesPlanes::Ecriture_tolerance(std::ostream& sort, const FonctionLoi& fct, const char* sans,
                                              const char* avec) const
{
  // Writes one tolerance in a form that Lecture_tolerance can tell apart by its first word.
  // Without a function, the word sans stands alone; with one, avec is followed by fct_globale and
  // a name, or by fct_locale, a type and the function's own data. For a shared function fc1, the
  // absolute tolerance gives "pilot_tol_residu fct_globale fc1".
  if (!fct)
  {
    sort << sans;
    return;
  }
  sort << avec;
  if (fct->NomFonction() == "_")
  {
    sort << " fct_locale " << Nom_Fonction_nD(fct->Type_Fonction()) << " ";
    // The 1 asks for the complete record of the function; the reader passes its own cas, which is
    // also 1, as Lecture_tolerance is called in that case alone.
    fct->Ecriture_base_info(sort, 1);
  }
  else
    sort << " fct_globale " << fct->NomFonction() << " ";
  sort << "\n";
}

void LoiContraintesPlanes::Lecture_tolerance(std::istream& ent, int cas, LesFonctions_nD& lesFonctionsnD,
                                             FonctionLoi& fct)
{
  std::string mot;
  ent >> mot;
  // Either word is accepted, since the same method reads both tolerances. The function is dropped
  // explicitly: fct may still hold one from an earlier reading.
  if (mot == "non_pilot_tol_residu" || mot == "non_pilot_tol_resi_rel")
  {
    fct.Change(nullptr);
    return;
  }
  ent >> mot;
  if (mot == "fct_globale")
  {
    std::string nom;
    ent >> nom;
    // A shared function is restored by name, so lesFonctionsnD must already contain it when the
    // law is read.
    KV_VERIF(lesFonctionsnD.Existe(nom),
             "\n *** erreur en lecture de la fonction nD " << nom << " on ne la trouve pas !! ");
    fct.Change(lesFonctionsnD.Trouve(nom));
  }
  else if (mot == "fct_locale")
  {
    std::string type;
    ent >> type;
    fct.Change(nullptr);
    // The unique_ptr keeps the new function until its data are read, and then hands it to fct. As
    // in the command file, it is rebuilt from its type under the name "_".
    std::unique_ptr<Fonction_nD> f(Fonction_nD::New_Fonction_nD("_", Id_Nom_Fonction_nD(type)));
    f->Lecture_base_info(ent, cas);
    fct.Change(f.release());
  }
  else
    KV_ARRET("\n *** erreur en lecture de la fonction nD " << " on attendait le mot cle fct_locale !! ");
}

void LoiContraintesPlanes::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // The record for cas 1 carries the settings and the inner law's name; for another cas, just the
  // inner law and the common data are written. An inner law must exist in both cases, as it is
  // used without a test.
  if (cas == 1)
  {
    // The items from here on are read back by Lecture_base_info_loi in the same order, labels
    // included. Each label must stay one word without blanks: the reader skips it with a single
    // extraction.
    sort << "\n  LOI_CONTRAINTES_PLANES " << " type_de_contrainte= " << type_de_contrainte
         << " fac_penal= " << fac_penal << " prec= " << prec;
    sort << "\n parametre_algo_newton_equadiff: ";
    algo_newton_equadiff.Ecriture_base_info(sort, cas);
    sort << " maxi_delta_var_eps_sur_iter_pour_Newton_ " << maxi_delta_var_eps_sur_iter_pour_Newton << " ";
    Ecriture_tolerance(sort, fct_tolerance_residu, " non_pilot_tol_residu ", " pilot_tol_residu ");
    Ecriture_tolerance(sort, fct_tolerance_residu_rel, " non_pilot_tol_resi_rel ", " pilot_tol_resi_rel ");
    // Two labels in a row come before the first value, "autres-parametres_loiCP:-->" and
    // "mini_hsurh0:", which is why the reader skips two words there and one before maxi_hsurh0.
    sort << "\n autres-parametres_loiCP:--> " << "\n mini_hsurh0: " << mini_hsurh0 << "\n maxi_hsurh0: "
         << maxi_hsurh0;
    Affiche_niveau_affichage(sort, cas);
    sort << " sortie_post " << sortie_post << " ";
    // The name is written before the inner law's data because the reader needs it to create an
    // object of the right type, which then reads the rest.
    sort << "\n -->loi_associee_CP: " << loi_associee_CP->Nom_comport() << "  ";
    loi_associee_CP->Ecriture_base_info_loi(sort, cas);
  }
  else
    loi_associee_CP->Ecriture_base_info_loi(sort, cas);
  // the common data (the strain measure among them)
  Ecriture_don_base_info(sort, cas);
}

void LoiContraintesPlanes::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                                 LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  // Mirror of Ecriture_base_info_loi: cas 1 rebuilds the inner law, while another cas lets the
  // existing one read its part, so a reading with cas 1 must have come first or the law must
  // already be built.
  if (cas == 1)
  {
    std::string entete, mot;
    // The first word goes to entete and is kept for the check further down; mot is a throwaway
    // that receives each label in turn.
    ent >> entete >> mot >> type_de_contrainte >> mot >> fac_penal >> mot >> prec;
    ent >> mot;
    algo_newton_equadiff.Lecture_base_info(ent, cas);
    ent >> mot >> maxi_delta_var_eps_sur_iter_pour_Newton;
    Lecture_tolerance(ent, cas, lesFonctionsnD, fct_tolerance_residu);
    Lecture_tolerance(ent, cas, lesFonctionsnD, fct_tolerance_residu_rel);
    ent >> mot >> mot >> mini_hsurh0 >> mot >> maxi_hsurh0;
    Lecture_permet_affichage(ent, cas, lesFonctionsnD);
    ent >> mot >> sortie_post;
    // This comes after Lecture_permet_affichage, which sets both operands. When a function drives
    // the display, the solver gets level 0, otherwise the fixed level just read.
    algo_newton_equadiff.Modif_affichage(fonction_nD_affichage != nullptr ? 0 : permet_affichage);
    ent >> mot;
    KV_VERIF(entete == "LOI_CONTRAINTES_PLANES",
             "\n erreur en lecture de la loi : LOI_CONTRAINTES_PLANES, on attendait le mot cle : LOI_CONTRAINTES_PLANES "
                 << " et on a lue: " << entete << "\n LoiContraintesPlanes::Lecture_base_info_loi(...");
    std::string nom_loi;
    ent >> nom_loi;
    std::unique_ptr<LoiAbstraiteGeneral> loi(LesLoisDeComp::Def_loi(nom_loi));
    auto* interne = dynamic_cast<Loi_comp_abstraite*>(loi.get());
    // The check precedes the release, since its message still asks loi for the category, and the
    // deletion of the old inner law, which stays in place until a valid replacement exists.
    KV_VERIF(interne != nullptr, "\n erreur1 en lecture des lois constitutives elementaire d'une loi LoiContraintesPlanes"
                                     << "\n la loi lue: " << nom_loi << " n'est pas une loi mecanique, elle fait partie "
                                     << " de la categorie: " << Nom_categorie_loi_comp(loi->Id_categorie()));
    loi.release();
    delete loi_associee_CP;
    loi_associee_CP = interne;
    // The inner law reads its own data straight after its name, from the point where
    // Ecriture_base_info_loi let it write them.
    loi_associee_CP->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
    // what the command-file reader derives from the inner law
    Derive_de_loi_interne();
    Change_dimension(2);
  }
  else
    loi_associee_CP->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
  // The common data close the record for every cas, after the inner law's, as on the writing side.
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}
