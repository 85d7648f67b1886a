// Reading of the calculation-type record and its command-template dialogue.
#include <cctype>
#include <fstream>
#include <iostream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "containers/Contient.h"
#include "enums/EnumSousTypeCalcul.h"
#include "enums/EnumTypeCalcul.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"

namespace {

// Type named exactly by the word (name, upper-case name or long information name);
// false when the word names none.
bool TypeExact(const std::string& mot, EnumTypeCalcul& type)
{
  // the printed name of the static calculation with contact holds non_dynamique: the
  // keywords read it as the plain static calculation
  if (!Existe_nom_TypeCalcul(mot) || mot == Nom_TypeCalcul(non_dynamique_avec_contact))
    return false;
  // The conversion cannot stop the run here, because the test above has just accepted the word.
  // NON_DYNA_CONT still gets this far and gives the type with contact; only the long printed name
  // is turned away.
  type = Id_nom_TypeCalcul(mot);
  return true;
}

// Type selected by keywords found anywhere in the record; false when none is.
bool TypeParMotsCles(const std::string& t, EnumTypeCalcul& type)
{
  // The order of the tests settles the overlaps. A record with dynamique, explicite and zhai also
  // satisfies the plain explicit test, so the particular schemes and the mixed type must come
  // before it. The word non_dynamique itself contains dynamique, but without implicite, explicite
  // or another scheme word it falls through to its own test. When no test succeeds, type keeps the
  // value it had.
  const bool dyna = Contient(t, "dynamique");
  const bool expl = Contient(t, "explicite");
  if (dyna && Contient(t, "implicite")) type = dynamique_implicite;
  else if (dyna && expl && Contient(t, "zhai")) type = dynamique_explicite_zhai;
  else if (dyna && Contient(t, "Runge_Kutta")) type = dynamique_Runge_Kutta;
  else if (dyna && expl && Contient(t, "chung_lee")) type = dynamique_explicite_chung_lee;
  else if (dyna && expl && Contient(t, "tchamwa")) type = dynamique_explicite_tchamwa;
  else if (dyna && expl && Contient(t, "bonelli")) type = dynamique_explicite_bonelli;
  else if (dyna && Contient(t, "relaxation") && Contient(t, "_dynam")) type = dynamique_relaxation_dynam;
  else if (Contient(t, "mixte_statique_dynamique_explicite")) type = mixte_statique_dynamique_explicite;
  else if (Contient(t, "combiner")) type = combiner;
  else if (dyna && expl) type = dynamique_explicite;
  else if (Contient(t, "non_dynamique")) type = non_dynamique;
  else if (Contient(t, "non_dyna_contact")) type = non_dynamique_avec_contact;
  else if (Contient(t, "flamb_lineaire")) type = flambement_lineaire_en_implicite_non_dynamique;
  else if (Contient(t, "informations")) type = informations;
  else if (Contient(t, "utilitaires")) type = utilitaires;
  else if (Contient(t, "def_schema_xml")) type = def_schema_xml;
  else if (Contient(t, "umat_abaqus")) type = umat_abaqus;
  else return false;
  return true;
}

// Next console answer; a bare end of line or the end of input gives the default, with
// its message. A signal recorded meanwhile is taken (SIGINT stops the run).
std::string ReponseOuDefaut(const std::string& defaut, bool& par_defaut)
{
  // Tells the caller whether the answer was typed or supplied. The sub-type dialogue needs the
  // difference: a typed 5 lets the questions go on, while the default 5 ends them.
  par_defaut = false;
  std::string rep;
  const int c = Regard_console();
  if (c == std::char_traits<char>::eof() || c == '\n')
  {
    // The end of line is still waiting in the input and has to be consumed; otherwise the next
    // question would find it and take its default unasked.
    if (c == '\n')
      std::cin.get();
    // Resets the stream state, so that an end of input met here does not leave std::cin marked as
    // failed for the following question.
    std::cin.clear();
    par_defaut = true;
  }
  else
  {
    rep = lect_chaine();
    // An empty answer from lect_chaine counts as the default too.
    par_defaut = rep.empty();
  }
  if (par_defaut)
  {
    rep = defaut;
    std::cout << "--> valeur par defaut : " << defaut << " " << std::endl;
  }
  return rep;
}

void MessageAutreReponse()
{
  std::cout << "\n Erreur on attendait un des mots clés proposés !!, "
            << "\n redonnez une bonne valeur"
            << "\n ou taper fin_prog pour arreter le programme";
}

// The words after the type, from mots[debut]: [avec] then pairs of a marker and a
// sub-type name. The word at fault (a word left alone is no sub-type), empty if none.
std::string FauteSousTypes(const std::vector<std::string>& mots, std::size_t debut)
{
  // A leading avec, in either case, is skipped, then the words go two by two. For "avec plus
  // visualisation" read from 0, p starts at 1, the name tested is word 2, and p = 3 ends the loop.
  // Only the second word of a pair is compared with the names; the marker can be any word.
  for (std::size_t p = (debut < mots.size() && Minuscules(mots[debut]) == "avec") ? debut + 1 : debut;
       p < mots.size(); p += 2)
  {
    // The names are compared one by one instead of calling Id_nom_SousTypeCalcul, which would stop
    // the run on an unknown word, whereas here the word must be handed back to the caller.
    bool nom_connu = false;
    if (p + 1 < mots.size())
      for (int i = 1; i <= nbmax_EnumSousTypeCalcul && !nom_connu; ++i)
        nom_connu = (mots[p + 1] == Nom_SousTypeCalcul(static_cast<EnumSousTypeCalcul>(i)));
    // With a full pair the word at fault is the name; a last word without a partner is itself
    // returned.
    if (!nom_connu)
      return mots[p + 1 < mots.size() ? p + 1 : p];
  }
  return "";
}

}  // namespace

// Follows the same two steps as LectureTypeCalcul, the exact first word and then the keywords over
// the whole text, but answers false where the reading would stop the run. The type found is
// dropped.
bool Record_type_de_calcul(const std::string& texte)
{
  std::istringstream flot(texte);
  std::string mot;
  EnumTypeCalcul type = aucun_TYPE_de_CALCUL;
  return (flot >> mot && TypeExact(mot, type)) || TypeParMotsCles(texte, type);
}

bool Record_sous_calcul(const std::string& texte, EnumTypeCalcul& type, std::string& faute)
{
  std::istringstream flot(texte);
  std::string mot;
  faute.clear();
  if (!(flot >> mot))
    return false;
  // every name of the static calculation with contact, the word that selects it included
  if (mot == "non_dyna_contact")
    type = non_dynamique_avec_contact;
  else if (Existe_nom_TypeCalcul(mot))
    type = Id_nom_TypeCalcul(mot);
  else
  {
    // On this path type is left untouched. It is already set when the fault is found later, among
    // the sub-types, so callers should use it only after a true result.
    faute = mot;
    return false;
  }
  std::vector<std::string> reste;
  while (flot >> mot)
    reste.push_back(mot);
  // The type word has already been taken from the stream, so the sub-types start at 0 here and at
  // 1 in LectureTypeCalcul, whose list still holds the type.
  faute = FauteSousTypes(reste, 0);
  return faute.empty();
}

void LectureTypeCalcul(UtilLecture& entreePrinc, EnumTypeCalcul& typeCalcul,
                       bool& avec_typeDeCalcul, std::list<EnumSousTypeCalcul>& soustypeDeCalcul,
                       std::list<bool>& avec_soustypeDeCalcul)
{
  const std::string texte = entreePrinc.ligne_filtree;
  std::vector<std::string> mots;
  {
    std::istringstream flot(texte);
    std::string mot;
    while (flot >> mot)
      mots.push_back(mot);
  }
  // a name written by the command-template writer reads back as itself; the keyword
  // tests only serve when the first word is no name
  const bool exact = !mots.empty() && TypeExact(mots[0], typeCalcul);
  // An exact name has already filled typeCalcul through TypeExact; the keyword search must not run
  // then, as it could replace that type by another.
  if (!exact)
  {
    if (!TypeParMotsCles(texte, typeCalcul))
    {
      std::cout << "\nErreur : nom de type de calcul : " << texte << ",  inconnu !\n"
                << "LectureTypeCalcul(UtilLecture& lec);"
                << "\n fichier " << entreePrinc.Nom_fichier_courant() << " ligne "
                << entreePrinc.Numero_ligne_courante() << " ";
      Sortie(1);
    }
  }
  // after a type named exactly, as in the list of a combination, each word is a sub-type
  // or its marker
  const std::string faute = exact ? FauteSousTypes(mots, 1) : std::string();
  // For a type found by keywords faute stays empty and the words are not checked here; an unknown
  // sub-type name is then stopped by Id_nom_SousTypeCalcul in the loop below.
  if (!faute.empty())
  {
    std::cout << "\nErreur : nom de sous type de calcul inconnu : le mot \"" << faute << "\" apres le type de calcul "
              << Nom_TypeCalcul(typeCalcul) << " n'est ni un sous-type ni un marqueur suivi d'un sous-type"
              << "\n fichier " << entreePrinc.Nom_fichier_courant() << " ligne " << entreePrinc.Numero_ligne_courante()
              << " ";
    Sortie(1);
  }
  const std::size_t n = mots.size();
  // A type alone, or a type followed by a single word such as avec, asks for the main calculation
  // without any sub-type.
  if (n <= 2)
  {
    avec_typeDeCalcul = true;
  }
  else
  {
    const std::string w1 = Minuscules(mots[1]);
    // In a longer record the main calculation is active only when avec follows the type. With
    // "non_dynamique plus visualisation" the flag is false and the pairs start at word 1 instead
    // of 2.
    avec_typeDeCalcul = (w1 == "avec");
    std::size_t p = avec_typeDeCalcul ? 2 : 1;
    // For "non_dynamique avec plus visualisation", n is 4 and p starts at 2: the marker is word 2,
    // the name is word 3, and p = 4 ends the loop. Testing p + 1 guarantees that the name exists.
    while (p + 1 < n)
    {
      const std::string marqueur = (p == 1) ? w1 : mots[p];
      soustypeDeCalcul.push_back(Id_nom_SousTypeCalcul(mots[p + 1]));
      // Pushed together with the sub-type, so the two lists keep matching positions. A marker
      // other than plus records the sub-type as inactive.
      avec_soustypeDeCalcul.push_back(marqueur == "plus");
      p += 2;
    }
  }
  entreePrinc.FlotDebutDonnee();
}

void Info_commande_type_calcul(UtilLecture& entreePrinc, EnumTypeCalcul& typeCalcul,
                               bool& avec_typeDeCalcul,
                               std::list<EnumSousTypeCalcul>& soustypeDeCalcul,
                               std::list<bool>& avec_soustypeDeCalcul)
{
  // menu number to type
  const EnumTypeCalcul types_menu[15] = {
      dynamique_implicite, dynamique_explicite_zhai, dynamique_explicite_chung_lee,
      dynamique_explicite_tchamwa, dynamique_explicite, dynamique_Runge_Kutta, non_dynamique,
      non_dynamique_avec_contact, flambement_lineaire_en_implicite_non_dynamique, informations,
      utilitaires, umat_abaqus, dynamique_explicite_bonelli, dynamique_relaxation_dynam, combiner};
  std::cout << "\n ==>Type principal de calcul (defaut 7) : ?  ";
  bool choix_fait = false;
  // Left only with a valid choice, so typeCalcul is set once the loop ends. A number out of range
  // or an exception brings the menu back.
  while (!choix_fait)
  {
    try
    {
      std::cout << "\n (1) dynamique_implicite             (2) dynamique_explicite_zhai "
                << "\n (3) dynamique_explicite_chung_lee   (4) dynamique_explicite_tchamwa "
                << "\n (5) dynamique_explicite             (6) dynamique_Runge_Kutta "
                << "\n (7) non_dynamique                   (8) non_dyna_contact"
                << "\n (9) flamb_lineaire                  (10) informations "
                << "\n (11) utilitaires                    (12) umat_abaqus  "
                << "\n (13) dynamique_explicite_bonelli    (14) dynamique_relaxation_dynam "
                << "\n (15) combiner    "
                << " " << std::endl;
      bool par_defaut = false;
      const std::string rep = ReponseOuDefaut("7", par_defaut);
      if (rep == "fin_prog")
        Sortie(1);
      const int num = ChangeEntier(rep);
      // Must come before the table is indexed with num - 1.
      if (num < 1 || num > 15)
      {
        std::cout << "\n Erreur on attendait un entier entre 1 et 15 !!, "
                  << "\n redonnez une bonne valeur"
                  << "\n ou taper fin_prog pour arreter le programme";
        continue;
      }
      // Menu numbers are not enumeration values: answer 2 gives dynamique_explicite_zhai, whose
      // value is 5. The table and the printed menu have to keep the same order.
      typeCalcul = types_menu[num - 1];
      choix_fait = true;
    }
    catch (...)
    {
      // a requested stop ("fin_prog") goes through
      RelanceSiSortie();
      MessageAutreReponse();
    }
  }
  std::cout << "--> choix: " << Nom_TypeCalcul(typeCalcul) << std::endl;

  // sub-type menu answer to sub-type; 0 and "f" (-1) give no sub-type
  const EnumSousTypeCalcul sous_types_menu[29] = {
      aucun_sous_TYPE_de_CALCUL, avec_remontee_aux_valeurs_aux_noeuds, uniquement_remontee,
      avec_remontee_et_calcul_d_erreur, remontee_et_erreur, visualisation, visualisation,
      frontieres, LinVersQuad, QuadIncVersQuadComp, relocPtMilieuQuad, sauveCommandesVisu,
      lectureCommandesVisu, prevision_visu_sigma, prevision_visu_epsilon, prevision_visu_erreur,
      commandeInteractive, sauveMaillagesEnCours, extrusion2D3D, creation_reference,
      modif_orientation_element, creationMaillageSFE, suppression_noeud_non_references,
      renumerotation_des_noeuds, fusion_de_noeuds, fusion_elements, fusion_maillages,
      cree_sous_maillage, calcul_geometrique};
  std::cout << "\n ==> Sous type de calcul souhaite (defaut 5) : ?  "
            << "\n (0)  (pas de sous type)               (f)  fin "
            << "\n (1)  avec_remonte                     (2)  remonte "
            << "\n (3)  avec_remonte_erreur              (4)  remonte_erreur"
            << "\n (5)  avec plus visualisation          (6)  visualisation"
            << "\n (7)  frontieres                       (8)  lineaire -> quadra incomplet"
            << "\n (9)  quadra incomplet -> quadra complet"
            << "\n (10)  reloc pt milieu Quadra          (11) sauveCommandesVisu"
            << "\n (12) lectureCommandesVisu             (13) prevision_visu_sigma "
            << "\n (14) prevision_visu_epsilon           (15) prevision_visu_erreur"
            << "\n (16) commandeInteractive              (17) sauveMaillagesEnCours "
            << "\n (18) extrusion2D3D                    (19) creation_de_references "
            << "\n (20) modif_orientation_element        (21) creationMaillageSFE  "
            << "\n (22) suppression_noeud_non_references (23) renumerotation_des_noeuds  "
            << "\n (24) fusion_de_noeuds                 (25) fusion_elements "
            << "\n (26) fusion_maillages                 (27) cree_sous_maillage "
            << "\n (28) calcul_geometrique  \n "
            << std::endl;
  // A single blank stands for "no sub-type chosen yet"; the tests below compare with exactly this
  // text, so the starting value and those tests must change together.
  std::string texte = " ";
  int nb_avec = 0;
  bool fini = false;
  while (!fini)
  {
    try
    {
      bool par_defaut = false;
      const std::string rep = ReponseOuDefaut("5", par_defaut);
      if (rep == "fin_prog")
        Sortie(1);
      // The letter f becomes -1, which passes the range test and ends the loop like 0, but is not
      // counted in nb_avec.
      const int num = (rep == "f") ? -1 : ChangeEntier(rep);
      if (num < -1 || num > 28)
      {
        std::cout << "\n Erreur on attendait un entier entre 0 et 26 !!, "
                  << "\n redonnez une bonne valeur"
                  << "\n ou taper fin_prog pour arreter le programme";
        continue;
      }
      // Both -1 and 0 use entry 0, the absence of sub-type. Answers 5 and 6 give the same sub-type
      // and differ only in the count that follows.
      const EnumSousTypeCalcul s = sous_types_menu[num < 0 ? 0 : num];
      // Counts the answers that keep the main calculation beside the sub-type. Answers 6 then f
      // leave it at 0, so no avec is written; 6 then 0 bring it to 1.
      if (num == 0 || num == 1 || num == 3 || num == 5)
        ++nb_avec;
      if (s != aucun_sous_TYPE_de_CALCUL)
        texte += "  plus " + Nom_SousTypeCalcul(s);
      soustypeDeCalcul.push_back(s);
      avec_soustypeDeCalcul.push_back(true);
      if (texte == " ")
        std::cout << "--> choix: aucun sous type " << std::endl;
      else
        std::cout << "--> choix: " << texte << std::endl;
      // Answers accumulate until 0, f or a default. Typing 5 asks again, while a bare end of line
      // adds visualisation and finishes.
      fini = (num <= 0) || par_defaut;
    }
    catch (...)
    {
      // Lets a stop requested by Sortie continue upwards; any other exception only repeats the
      // question.
      RelanceSiSortie();
      MessageAutreReponse();
    }
  }
  // Puts avec in front of the pairs, where LectureTypeCalcul looks for it. Answer 0 alone is
  // counted but leaves the text blank, so the type is written by itself, which reads back as an
  // active main calculation.
  if (nb_avec != 0 && texte != " ")
    texte = " avec  " + texte;
  if (texte != " ")
    std::cout << "\n choix global: " << texte << std::endl;

  // Without a command file the section is skipped, but the choices remain in the results.
  std::ofstream* sort = entreePrinc.Commande_pointInfo();
  if (sort != nullptr)
  {
    *sort << "\n#-------------------------------"
          << "\n# definition du type de calcul |"
          << "\n#-------------------------------"
          << "\n TYPE_DE_CALCUL"
          << "\n \n";
    // the static calculation with contact is written with the word that selects it
    if (typeCalcul == non_dynamique_avec_contact)
      *sort << "non_dyna_contact";
    else
      *sort << Nom_TypeCalcul(typeCalcul);
    if (texte != " ")
      *sort << texte;
    *sort << std::endl;
  }
  avec_typeDeCalcul = true;
}
