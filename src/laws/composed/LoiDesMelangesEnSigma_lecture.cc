// Reading of the mixture law: its command-file block (the proportion in either form, the
// two internal laws, the common tail) and its restart record.

#include <iostream>
#include <sstream>
#include <string>

#include "enums/Enum_GrandeurGlobale.h"
#include "enums/Enum_categorie_loi_comp.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/composed/LoiDesMelangesEnSigma.h"
#include "laws/composed/Ponderation.h"
#include "laws/composed/Ponderation_outils.h"
#include "laws/composed/Ponderation_temps.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/VerifCoefLoi.h"

namespace {

const char* const lieu_lect_mel = "LoiDesMelangesEnSigma::LectureDonneesParticulieres (.";

// Leaves by an exception after handing the tag to MessageBuffer, so the checks below need no
// return after calling it. Members assigned before the throw keep their new values.
[[noreturn]] void Erreur_lecture_mel(UtilLecture* entreePrinc, const std::string& tag)
{
  entreePrinc->MessageBuffer(tag);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// The next word of the current record, which must be mot_cle; else the message, the word
// read, and the reading error of tag.
void Mot_cle_mel(UtilLecture* entreePrinc, const std::string& mot_cle, const char* message, const char* tag)
{
  std::string mot;
  *entreePrinc->flot_donnee >> mot;
  if (mot != mot_cle)
  {
    std::cout << message << mot;
    Erreur_lecture_mel(entreePrinc, tag);
  }
}

// Looks for mot anywhere in the filtered text of the current record, without consuming anything
// from flot_donnee. A hit therefore says neither that the word comes next nor that it stands
// alone: a keyword that begins a longer one is found in it too. Callers must still extract the
// word and compare it whole.
bool Contient_mel(UtilLecture* entreePrinc, const char* mot)
{
  return entreePrinc->ligne_filtree.find(mot) != std::string::npos;
}

}  // namespace

// Stores 1 or 2 and refuses the rest, for both forms of the block. The form with a list of control
// quantities shifts the value by 2 afterwards, so the member ranges over 1 to 4 and a value above
// 2 tells that form apart.
void LoiDesMelangesEnSigma::Lecture_type_melange(UtilLecture* entreePrinc)
{
  Mot_cle_mel(entreePrinc, "type_melange=",
              "\n erreur en lecture de la loi des melanges en sigma, on attendait le mot cle type_melange="
              " alors que l'on a lue ",
              "**erreur11 LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
  *entreePrinc->flot_donnee >> type_melange;
  if (type_melange != 1 && type_melange != 2)
  {
    std::cout << "\n erreur en lecture du type de melange , il doit etre egale a 1 ou 2 alors que l'on a lu "
              << type_melange;
    Erreur_lecture_mel(entreePrinc, "**erreur12 LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
  }
}

// Works in two passes: the names up to fin_grandeurs_ are sorted by kind into lus, then the
// functions between deb_fonct_= and fin_fonct_ are read in the order of that list. On return the
// reader stands on the first record that belongs to the internal laws, as it does after the other
// form.
void LoiDesMelangesEnSigma::Lecture_seconde_forme(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                  LesFonctions_nD& lesFonctionsnD)
{
  enum Genre { temps, globale, ddl };
  std::list<std::pair<Genre, std::string>> lus;
  List_io<std::string> noms_ddl;
  std::string mot;
  while (true)
  {
    // An extraction that finds the stream exhausted leaves the string as it was. Without this
    // clear, the last name would come back at each turn and the loop would neither end nor reach
    // the test for an empty word.
    mot.clear();
    *entreePrinc->flot_donnee >> mot;
    if (mot == "fin_grandeurs_")
      break;
    if (mot.empty())
    {
      // the record ends before the closing keyword
      std::cout << "\n erreur en lecture, la liste des grandeurs de controle se termine sans le mot cle"
                << " fin_grandeurs_ "
                << "\n LoiDesMelangesEnSigma::LectureDonneesParticulieres (...";
      Erreur_lecture_mel(entreePrinc, "**erreur05**");
    }
    // The order of the tests decides the kind: TEMPS first, then a ddl, then a global quantity, so
    // a name known as both ddl and global is taken as a ddl. Only the global test lowers the case;
    // the ddl test takes the word as typed.
    if (mot == "TEMPS")
      lus.emplace_back(temps, mot);
    else if (Ddl_enum_etendu::VerifExistence(mot))
    {
      lus.emplace_back(ddl, mot);
      noms_ddl.push_back(mot);
    }
    else if (EstUneGrandeurGlobale(Minuscules(mot)))
      lus.emplace_back(globale, mot);
    else
    {
      std::cout << "\n erreur en lecture, le type de grandeur lu" << mot << " n'est pas acceptable  "
                << "\n LoiDesMelangesEnSigma::LectureDonneesParticulieres (...";
      Erreur_lecture_mel(entreePrinc, "**erreur05**");
    }
  }
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "fin_grandeurs_");
  entreePrinc->NouvelleDonnee();
  entreePrinc->Lecture_et_verif_mot_cle(lieu_lect_mel, "deb_fonct_=");
  bool globale_lue = false, ddl_lus = false;
  // Global quantities share one nD function and the ddl share one Ponderation, each read at the
  // place of the first name of its kind. For a list made of a ddl, TEMPS and a second ddl, the
  // first turn reads the weighting of both ddl, the second that of time, and the third reads
  // nothing.
  for (const auto& l : lus)
  {
    switch (l.first)
    {
      case temps:
        if (!niveauF_temps)
          niveauF_temps = std::make_unique<Ponderation_temps>();
        niveauF_temps->LectureDonneesPonderation(entreePrinc, lesCourbes1D);
        break;
      case globale:
        if (!globale_lue)
        {
          std::string nom;
          Ponderation_outils::Lecture_fonction(entreePrinc, lesFonctionsnD, nom, niveauF_grandeurND);
          globale_lue = true;
        }
        break;
      case ddl:
        if (!ddl_lus)
        {
          if (!niveauF_ddl_etendu)
            niveauF_ddl_etendu = std::make_unique<Ponderation>();
          // Takes the whole of noms_ddl at once, which is why the list had to be read to its end
          // before any function.
          niveauF_ddl_etendu->LectureDonneesPonderation(noms_ddl, entreePrinc, lesCourbes1D);
          ddl_lus = true;
        }
        break;
    }
  }
  entreePrinc->Lecture_et_verif_mot_cle(lieu_lect_mel, "fin_fonct_");
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "fin_fonct_");
  entreePrinc->NouvelleDonnee();
  // The mixture type is optional here and has a record of its own. When it is absent, the record
  // just loaded is already that of the first internal law and must stay unread.
  if (Contient_mel(entreePrinc, "type_melange="))
  {
    Lecture_type_melange(entreePrinc);
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "type_melange= et sa valeur");
    entreePrinc->NouvelleDonnee();
    // Done after the check in Lecture_type_melange, which knows only 1 and 2: a 1 read becomes 3
    // and a 2 becomes 4. The default of 3 is thus the same as writing type_melange= 1.
    type_melange += 2;
  }
  else
    type_melange = 3;
}

// The first word selects the form of the proportion; both branches must end with the next unread
// record loaded, since the loop over the internal laws tests that record before extracting
// anything. Each internal law reads its own data through the same virtual call, so a mixture can
// itself hold composed laws.
void LoiDesMelangesEnSigma::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                        LesFonctions_nD& lesFonctionsnD)
{
  std::string mot;
  *entreePrinc->flot_donnee >> mot;
  if (mot == "grandeur_proportion=")
  {
    *entreePrinc->flot_donnee >> grandeur_proportion;
    type_melange = 1;
    // The options are detected anywhere on the record but extracted in a fixed order:
    // type_melange=, valeur_aux_noeuds=, then somme_pondere_etendue_ or avec_fonction_proportion_.
    // With valeur_aux_noeuds= 1 written before type_melange= 2, the presence test succeeds, the
    // next word is valeur_aux_noeuds=, and the reading stops on erreur11.
    if (Contient_mel(entreePrinc, "type_melange="))
      Lecture_type_melange(entreePrinc);
    if (Contient_mel(entreePrinc, "valeur_aux_noeuds="))
    {
      Mot_cle_mel(entreePrinc, "valeur_aux_noeuds=",
                  "\n erreur en lecture de la loi des melanges en sigma,"
                  " on attendait le mot cle valeur_aux_noeuds="
                  " alors que l'on a lue ",
                  "**erreur13 LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
      *entreePrinc->flot_donnee >> valeur_aux_noeuds;
    }
    // Values at the nodes are accepted only for a basic ddl, recognised here by its empty name.
    if (valeur_aux_noeuds && !grandeur_proportion.Nom_vide())
    {
      std::cout << "\n erreur en lecture de la loi des melanges en sigma, dans le cas d'une proportion en fonction"
                   " de grandeur aux noeuds  pour l'instant seul les ddl de base sont autorises ";
      Erreur_lecture_mel(entreePrinc, "**erreur14 LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
    }
    // Default factor, set before the options so that it holds when no A= is given.
    A = 1.;
    // Kept in a variable because NouvelleDonnee replaces the text that Contient_mel searches; the
    // final end-of-record message still needs to know which record it is closing.
    const bool somme = Contient_mel(entreePrinc, "somme_pondere_etendue_");
    if (somme)
    {
      Mot_cle_mel(entreePrinc, "somme_pondere_etendue_",
                  "\n erreur en lecture du mot cle somme_pondere_etendue_ "
                  " on attendait la chaine : somme_pondere_etendue_ et on a lue ",
                  "**erreur15 LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
      VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "somme_pondere_etendue_");
      entreePrinc->NouvelleDonnee();
      Mot_cle_mel(entreePrinc, "A=",
                  "\n erreur en lecture du mot cle A= "
                  " on attendait la chaine : A= et on a lue ",
                  "**erreur16 LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
      *entreePrinc->flot_donnee >> A;
    }
    // The record searched depends on what came before: the one with A= if somme_pondere_etendue_
    // was given, otherwise the one with grandeur_proportion=. In both cases the keyword must close
    // its record, and fonction_prop= opens the next.
    if (Contient_mel(entreePrinc, "avec_fonction_proportion_"))
    {
      Mot_cle_mel(entreePrinc, "avec_fonction_proportion_",
                  "\n erreur en lecture du mot cle avec_fonction_proportion_ "
                  " on attendait la chaine : avec_fonction_proportion_ et on a lue ",
                  "**erreur17 LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
      VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "avec_fonction_proportion_");
      entreePrinc->NouvelleDonnee();
      Mot_cle_mel(entreePrinc, "fonction_prop=",
                  "\n erreur en lecture du mot cle fonction_prop= "
                  " on attendait la chaine : fonction_prop= et on a lue ",
                  "**erreur18 LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
      std::string nom;
      *entreePrinc->flot_donnee >> nom;
      // The curve held from an earlier reading is let go before the pointer is overwritten.
      Ponderation_outils::Libere(c_proport);
      c_proport = Ponderation_outils::Courbe_reference(nom, entreePrinc, lesCourbes1D);
      VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {},
                                  Ponderation_outils::Interne(c_proport) ? "la courbe de fonction_prop=" : "fonction_prop= " + nom);
    }
    else
      VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {},
                                  somme ? "A= et sa valeur" : "grandeur_proportion= et ses options");
    entreePrinc->NouvelleDonnee();
  }
  else if (mot == "les_grandeurs_de_controle_=")
    Lecture_seconde_forme(entreePrinc, lesCourbes1D, lesFonctionsnD);
  else
  {
    std::cout << "\n erreur en lecture de la loi des melanges en sigma,"
              << " on attendait le mot cle grandeur_proportion=  "
              << " et un identificateur de grandeur, ou les_grandeurs_de_controle_= "
              << " alors que l'on a lue: " << mot;
    Erreur_lecture_mel(entreePrinc, "**erreur1 LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
  }

  // the two internal laws
  calcule_si_prop_non_nulle.Change_taille(0);
  // Starting from empty matters for a second reading on the same object: thermo_dependant is only
  // ever raised in the loop, and a table of size 0 means that no law asked for a test on its
  // proportion.
  lois_internes1.reset();
  lois_internes2.reset();
  thermo_dependant = false;
  int k = 0;
  while (!Contient_mel(entreePrinc, "fin_liste_lois_elementaires"))
  {
    std::string nom_loi;
    *entreePrinc->flot_donnee >> nom_loi;
    // The option follows the law's name on the same record. The second search also matches the
    // longer keyword ending in _sur_chaque_incre_, so the whole word is compared below to separate
    // mode 2 from mode 3.
    if (Contient_mel(entreePrinc, "calcule_si_prop_non_nulle_") ||
        Contient_mel(entreePrinc, "demarre_a_prop_non_nulle_puis_strictement_decroissante_"))
    {
      std::string mode;
      *entreePrinc->flot_donnee >> mode;
      // The table appears with the first option met, filled with 0, so a law without an option
      // keeps 0 beside one that has it. If only the second law asks for
      // calcule_si_prop_non_nulle_, the table is (0, 1).
      if (calcule_si_prop_non_nulle.Taille() == 0)
        calcule_si_prop_non_nulle.Change_taille(2, 0);
      // The option is handled before the refusal of a third law, so the index is capped: with k =
      // 2 it would be 3, outside a table of size 2.
      const int place = k + 1 <= 2 ? k + 1 : 2;
      if (mode == "calcule_si_prop_non_nulle_")
        calcule_si_prop_non_nulle(place) = 1;
      else if (mode == "demarre_a_prop_non_nulle_puis_strictement_decroissante_")
        calcule_si_prop_non_nulle(place) = 2;
      else if (mode == "demarre_a_prop_non_nulle_puis_strictement_decroissante_sur_chaque_incre_")
        calcule_si_prop_non_nulle(place) = 3;
      else
      {
        std::cout << "\n erreur en lecture des lois constitutives elementaire d'une loi LoiDesMelangesEnSigma"
                  << "\n le mot cle lue: " << mode
                  << " devrait etre soit calcule_si_prop_non_nulle_ ou soit "
                     "demarre_a_prop_non_nulle_puis_strictement_decroissante_ ";
        Erreur_lecture_mel(entreePrinc, "**erreur LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
      }
    }
    if (k >= 2)
    {
      std::cout << "\n erreur en lecture de la loi des melanges en sigma,"
                << " vous avez defini plus de deux lois internes !";
      Erreur_lecture_mel(entreePrinc, "**erreur3 LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
    }
    // Held by a unique_ptr while the checks below can still throw, so that a refused law is
    // destroyed.
    std::unique_ptr<LoiAbstraiteGeneral> lue(LesLoisDeComp::Def_loi(nom_loi));
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la loi interne " + nom_loi);
    entreePrinc->NouvelleDonnee();
    // This call must consume the law's data and leave the next record loaded, either that of the
    // second law or the one with fin_liste_lois_elementaires, because the loop condition looks at
    // it straight away.
    lue->LectureDonneesParticulieres(entreePrinc, lesCourbes1D, lesFonctionsnD);
    const Enum_categorie_loi_comp cat = lue->Id_categorie();
    auto* meca = dynamic_cast<Loi_comp_abstraite*>(lue.get());
    if (k == 0)
    {
      if (!GroupeMecanique(cat) || meca == nullptr)
      {
        std::cout << "\n erreur1 en lecture des lois constitutives elementaire d'une loi LoiDesMelangesEnSigma"
                  << "\n la loi lue: " << lue->Nom_comport() << " n'est pas une loi mecanique, elle fait partie "
                  << " de la categorie: " << Nom_categorie_loi_comp(cat);
        Erreur_lecture_mel(entreePrinc, "**erreur LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
      }
      // The first law gives the mixture its dimension and category. The second must have the same
      // dimension, while its category may differ: the more complete of the two is then kept.
      Change_dimension(lue->Dimension_loi());
      ChangeCategorie(cat);
    }
    else
    {
      if (lue->Dimension_loi() != Dimension_loi())
      {
        std::cout << "\n erreur en lecture des lois constitutives elementaire d'une  LoiDesMelangesEnSigma"
                  << "\n la loi lue: " << lue->Nom_comport() << " n'a pas la meme dimension que la premier loi lue";
        Erreur_lecture_mel(entreePrinc, "**erreur2 lecture  LoiDesMelangesEnSigma");
      }
      if (!GroupeMecanique(cat) || meca == nullptr)
      {
        std::cout << "\n erreur en lecture des lois constitutives elementaire d'une loi LoiDesMelangesEnSigma"
                  << "\n la loi lue: " << lue->Nom_comport() << " n'est pas une loi mecanique, elle fait partie "
                  << " de la categorie: " << Nom_categorie_loi_comp(cat);
        Erreur_lecture_mel(entreePrinc, "**erreur2 LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
      }
      ChangeCategorie(Categorie_loi_comp_la_plus_complete(Id_categorie(), cat));
    }
    // meca points to the same object, so the temporary owner gives it up before the member takes
    // it; otherwise it would be deleted twice.
    lue.release();
    if (meca->ThermoDependante())
      thermo_dependant = true;
    (k == 0 ? lois_internes1 : lois_internes2).reset(meca);
    ++k;
  }
  // Only zero or one law can arrive here, a third having been refused inside the loop.
  if (k != 2)
  {
    std::cout << "\n erreur en lecture de la loi des melanges en sigma,"
              << " vous n'avez pas defini deux lois internes !";
    Erreur_lecture_mel(entreePrinc, "**erreur4 LoiDesMelangesEnSigma::LectureDonneesParticulieres (...**");
  }
  VerifCoefLoi::Record_du_mot_cle(*entreePrinc, Id_comport(), "fin_liste_lois_elementaires");
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

// ------------------------------------------------------------------ restart

void LoiDesMelangesEnSigma::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas != 1)
  {
    sort << "\n lois_1--> ";
    if (lois_internes1)
      lois_internes1->Ecriture_base_info_loi(sort, cas);
    sort << "\n lois_2--> ";
    if (lois_internes2)
      lois_internes2->Ecriture_base_info_loi(sort, cas);
    return;
  }
  sort << "\n  LOI_DES_MELANGES_EN_SIGMA " << "\n type_de_melange: " << type_melange << " ";
  // The three weightings go out in the order nD, ddl, time, and an absent one still leaves its
  // sans_ word, so the reader makes a choice at each of the three places.
  if (type_melange > 2)
  {
    if (niveauF_grandeurND != nullptr)
    {
      sort << " avec_Ponderation_nD ";
      LesFonctions_nD::Ecriture_pour_base_info(sort, cas, niveauF_grandeurND);
    }
    else
      sort << " sans_Ponderation_nD ";
    if (niveauF_ddl_etendu)
    {
      sort << " avec_Ponderation_ddl ";
      niveauF_ddl_etendu->Ecriture_base_info(sort, cas);
    }
    else
      sort << " sans_Ponderation_ddl ";
    if (niveauF_temps)
    {
      sort << " avec_Ponderation_temps ";
      niveauF_temps->Ecriture_base_info(sort, cas, false);
    }
    else
      sort << " sans_Ponderation_temps ";
  }
  else
  {
    sort << " grandeur_proportion= " << grandeur_proportion << " aux_noeuds " << valeur_aux_noeuds << " lois "
         << " A= " << A << " ";  // the flag must not run into A
    if (c_proport != nullptr)
    {
      sort << "1" << " fonction_c_proport ";
      LesCourbes1D::Ecriture_pour_base_info(sort, cas, c_proport);
    }
    else
      sort << "0" << " ";
  }
  if (calcule_si_prop_non_nulle.Taille() == 2)
    sort << "\n AVEC_test_proportion_non_nulle " << "\n calcule_si_prop_non_nulle1= " << calcule_si_prop_non_nulle(1)
         << " calcule_si_prop_non_nulle2= " << calcule_si_prop_non_nulle(2) << " ";
  else
    sort << "\n sans_test_proportion_non_nulle \n ";
  sort << "\n --partie_relative_aux_lois_internes: ";
  // The name precedes the law's data because the restart must create the object from it before
  // that object can read its part.
  sort << "\n lois_1--->  " << lois_internes1->Nom_comport() << "  ";
  lois_internes1->Ecriture_base_info_loi(sort, cas);
  sort << "\n lois_2--->  " << lois_internes2->Nom_comport() << "  ";
  lois_internes2->Ecriture_base_info_loi(sort, cas);
}

void LoiDesMelangesEnSigma::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                                  LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  const char* lieu = "\n LoiDesMelangesEnSigma::Lecture_base_info_loi(...";
  std::string mot;
  if (cas != 1)
  {
    ent >> mot;
    if (lois_internes1)
      lois_internes1->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
    ent >> mot;
    if (lois_internes2)
      lois_internes2->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
    return;
  }
  ent >> mot;
  KV_VERIF(mot == "LOI_DES_MELANGES_EN_SIGMA", "\n erreur en lecture de la loi : LOI_DES_MELANGES_EN_SIGMA,"
                                                   << " on attendait le mot cle : LOI_DES_MELANGES_EN_SIGMA "
                                                   << "\n LoiDesMelangesEnSigma::Lecture_base_info_loi(...");
  // The word skipped is the label type_de_melange:. The value is checked at once since it decides
  // which of two different layouts follows.
  ent >> mot >> type_melange;
  KV_VERIF(!ent.fail() && type_melange >= 1 && type_melange <= 4,
           "\n erreur en lecture du type de melange " << lieu);
  if (type_melange > 2)
  {
    if (Ponderation_outils::Choix(ent, "avec_Ponderation_nD", "sans_Ponderation_nD", lieu))
      niveauF_grandeurND = lesFonctionsnD.Lecture_pour_base_info(ent, cas, niveauF_grandeurND);
    if (Ponderation_outils::Choix(ent, "avec_Ponderation_ddl", "sans_Ponderation_ddl", lieu))
    {
      if (!niveauF_ddl_etendu)
        niveauF_ddl_etendu = std::make_unique<Ponderation>();
      niveauF_ddl_etendu->Lecture_base_info(ent, cas, lesCourbes1D);
    }
    else
      niveauF_ddl_etendu.reset();
    if (Ponderation_outils::Choix(ent, "avec_Ponderation_temps", "sans_Ponderation_temps", lieu))
    {
      if (!niveauF_temps)
        niveauF_temps = std::make_unique<Ponderation_temps>();
      niveauF_temps->Lecture_base_info(ent, cas, lesCourbes1D);
    }
    else
      niveauF_temps.reset();
  }
  else
  {
    bool avec_courbe = false;
    // The two successive words skipped before A are "lois" and "A=". The closing 0 or 1 says
    // whether a label and a curve come next.
    ent >> mot >> grandeur_proportion >> mot >> valeur_aux_noeuds >> mot >> mot >> A >> avec_courbe;
    Ponderation_outils::Verif_flux(ent, lieu);
    if (avec_courbe)
    {
      ent >> mot;
      c_proport = lesCourbes1D.Lecture_pour_base_info(ent, cas, c_proport);
    }
    else
      Ponderation_outils::Libere(c_proport);
  }
  lois_internes1.reset();
  lois_internes2.reset();
  ent >> mot;
  if (mot == "sans_test_proportion_non_nulle")
    calcule_si_prop_non_nulle.Change_taille(0);
  else
  {
    calcule_si_prop_non_nulle.Change_taille(2);
    ent >> mot >> calcule_si_prop_non_nulle(1) >> mot >> calcule_si_prop_non_nulle(2);
  }
  // Skips the section label --partie_relative_aux_lois_internes:, a single word as it holds no
  // blank.
  ent >> mot;
  for (int i = 1; i <= 2; ++i)
  {
    std::string nom_loi;
    ent >> mot >> nom_loi;
    Ponderation_outils::Verif_flux(ent, lieu);
    LoiAbstraiteGeneral* lue = LesLoisDeComp::Def_loi(nom_loi);
    auto* meca = dynamic_cast<Loi_comp_abstraite*>(lue);
    if (meca == nullptr)
    {
      delete lue;
      KV_ARRET("\n erreur en lecture de la loi : LOI_DES_MELANGES_EN_SIGMA, la loi interne "
               << nom_loi << " n'est pas une loi mecanique " << lieu);
    }
    (i == 1 ? lois_internes1 : lois_internes2).reset(meca);
    meca->Lecture_base_info_loi(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
  }
  Derive_des_lois_internes();
}

// Recomputes what the restart record does not carry for the mixture itself: dimension, category
// and thermal dependence. It must run after the internal laws have been read, follows the same
// rules as the command-file reading, and changes nothing when there is no first law.
void LoiDesMelangesEnSigma::Derive_des_lois_internes()
{
  if (!lois_internes1)
    return;
  Change_dimension(lois_internes1->Dimension_loi());
  Enum_categorie_loi_comp cat = lois_internes1->Id_categorie();
  thermo_dependant = lois_internes1->ThermoDependante();
  if (lois_internes2)
  {
    cat = Categorie_loi_comp_la_plus_complete(cat, lois_internes2->Id_categorie());
    thermo_dependant = thermo_dependant || lois_internes2->ThermoDependante();
  }
  ChangeCategorie(cat);
}
