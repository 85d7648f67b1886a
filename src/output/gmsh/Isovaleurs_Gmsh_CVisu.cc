// Iso-value order for Gmsh: its block of the .CVisu file. Every value is checked when
// read: a bad value abandons the block (the previous choices are put back) with a message
// naming it; a record the block does not know is skipped with a warning; the block ends at
// its end keyword, at the end of the manager's block or at the end of the file.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "containers/Contient.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "output/ChoixGrandeursIso.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"

namespace {

// Ecriture_parametres_OrdreVisu spells this keyword, kFin and the list keywords out again as
// literals, so a change here must be made there too, or a written block can no longer be read
// back.
const char* const kDebut = "debut_isovaleur_Gmsh";
const char* const kFin = "fin_isovaleur_Gmsh";
const char* const kLieu = "\n Isovaleurs_Gmsh::Lecture_parametres_OrdreVisu(... ";
// Upper bound on the words taken from one list. A longer list is cut there and gets the same
// warning as a list without its end keyword.
const long kNbMotsMax = 1000000;

// The block is abandoned; its message has been printed.
struct BlocRefuse
{
};

// Start and end keywords of the seven lists of a mesh entry.
enum Liste { DDL_NOEUD = 0, CHOIX_VAR, DDL_ETENDU, EVOLUEE_NOEUD, DDL_ELEMENT, EVOLUEE_ELEMENT, PARTICULIERE, NB_LISTES };
// Indexed by Liste, so the order must follow the enumeration. No start keyword is contained in
// another one, so the search in LectureBloc finds the right list whatever the order of its tests.
const char* const kDebutListe[NB_LISTES] = {
    "debut_tableau_ddl_aux_noeuds",        "debut_tableau_choix_var_ddl_aux_noeuds", "debut_tableau_ddl_etendu_aux_noeuds",
    "deb_list_GrandEvoluee_noeud",         "debut_tableau_ddl_aux_elements",         "deb_list_GrandEvoluee_element",
    "deb_list_GrandParticuliere_element"};
// Same index as kDebutListe: MotsDeLaListe stops only on the end keyword that belongs to the list
// it was asked for.
const char* const kFinListe[NB_LISTES] = {
    "fin_tableau_ddl_aux_noeuds",        "fin_tableau_choix_var_ddl_aux_noeuds", "fin_tableau_ddl_etendu_aux_noeuds",
    "fin_list_GrandEvoluee_noeud",       "fin_tableau_ddl_aux_elements",         "fin_list_GrandEvoluee_element",
    "fin_list_GrandParticuliere_element"};

// The words of the list that starts on the record with the keyword debut, up to its end
// keyword; a record without the end keyword ends the list, with a warning.
std::vector<std::string> MotsDeLaListe(const std::string& ligne, Liste l)
{
  // Words before the start keyword are passed over. If no word equals the keyword, the stream is
  // used up and the list comes out empty, with the warning below.
  std::istringstream flot(ligne);
  std::string mot;
  while (flot >> mot && mot != kDebutListe[l])
  {
  }
  std::vector<std::string> mots;
  bool fin = false;
  // The count is tested before the extraction, so no word is taken from the stream and then lost
  // at the limit. With "debut_tableau_ddl_aux_noeuds A B fin_tableau_ddl_aux_noeuds" the result is
  // A, B.
  for (long n = 0; n < kNbMotsMax && flot >> mot; ++n)
  {
    if (mot == kFinListe[l])
    {
      fin = true;
      break;
    }
    mots.push_back(mot);
  }
  if (!fin)
    std::cout << "\n attention : lecture du fichier .CVisu, la liste " << kDebutListe[l] << " n'a pas de mot cle "
              << kFinListe[l] << " sur sa ligne, on la considere terminee en fin de ligne ";
  return mots;
}

// A name that may become part of a file name and of a Gmsh view name.
bool NomSur(const std::string& nom)
{
  // A double dot is refused as well as the separators below, so the name cannot climb to a parent
  // directory once it is part of a path.
  if (nom.empty() || nom.find("..") != std::string::npos) return false;
  for (char c : nom)
  {
    // Compared as unsigned: an accented letter's byte such as 195 would be -61 in a signed char
    // and would be refused as a control character by the test u < 32.
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == '"' || c == '\'' || u < 32 || u == 127) return false;
  }
  return true;
}

// True when the word is a whole integer (in the int range).
bool EntierLu(const std::string& mot, int& n)
{
  // Ten characters at most keep std::stoll within its range, so it cannot throw. For example
  // 9999999999 is converted, then refused by the int bounds below.
  if (mot.empty() || mot.size() > 10) return false;
  // k is the index of the first digit. A sign alone leaves k equal to the size and is refused, and
  // a word such as "12a" fails on its letter, so n is written only on success.
  std::size_t k = (mot[0] == '-' || mot[0] == '+') ? 1 : 0;
  if (k == mot.size()) return false;
  for (std::size_t i = k; i < mot.size(); ++i)
    if (mot[i] < '0' || mot[i] > '9') return false;
  const long long v = std::stoll(mot);
  if (v < -2147483647LL || v > 2147483647LL) return false;
  n = static_cast<int>(v);
  return true;
}

// Never returns, which lets Booleen end on this call without a return value. The exception is
// caught by the catch-all of Lecture_parametres_OrdreVisu, which puts the previous choices back.
[[noreturn]] void Refus(const std::string& texte)
{
  std::cout << texte << kLieu;
  throw BlocRefuse();
}

// Only the exact words 0 and 1 pass. An empty word, left by a record that has the keyword but no
// value, is refused like any other.
bool Booleen(const std::string& mot, const std::string& quoi)
{
  if (mot == "0") return false;
  if (mot == "1") return true;
  Refus("\n erreur en lecture du fichier .CVisu, pour " + quoi + " on attendait 0 ou 1 et on a lu ( " + mot + " ) ");
}

template <class T>
void AjoutUnique(List_io<T>& li, const T& x)
{
  if (std::find(li.begin(), li.end(), x) == li.end()) li.push_back(x);
}

// The typed quantity of li whose identifier is id, or null.
const TypeQuelconque* Cherche(const List_io<TypeQuelconque>& li, const TypeQuelconque_enum_etendu& id)
{
  // The pointer returned points into li and is valid only while that element stays there. The
  // callers copy the quantity into their own list at once.
  for (const TypeQuelconque& q : li)
    if (q.EnuTypeQuelconque() == id) return &q;
  return nullptr;
}

// Warning for a name that no quantity has: it is passed over, the others are kept.
const char* const kIgnore = " on n'en tient pas compte, on garde les autres ";

// The dof of that name; an unknown name gives the empty identifier, with a warning.
Ddl_enum_etendu DdlLu(const std::string& mot)
{
  if (!Ddl_enum_etendu::VerifExistence(mot))
  {
    std::cout << "\n erreur en lecture du fichier .CVisu, le ddl ( " + mot + " ) n'existe pas " << kIgnore;
    return Ddl_enum_etendu();
  }
  return Ddl_enum_etendu(mot);
}

// The quantity of that name, false (with a warning) for an unknown name.
bool GrandeurLue(const std::string& mot, TypeQuelconque_enum_etendu& id)
{
  if (!TypeQuelconque_enum_etendu::VerifExistence(mot))
  {
    std::cout << "\n erreur en lecture du fichier .CVisu, la grandeur ( " + mot + " ) n'existe pas " << kIgnore;
    return false;
  }
  id = TypeQuelconque_enum_etendu::RecupTypeQuelconque_enum_etendu(mot);
  return true;
}

}  // namespace

// Works in stages: the block is read by LectureBloc under a backup of the choices, the next record
// is fetched if the end keyword was met, nodes receive containers for the chosen global vectors,
// and the closing sequence runs. An end of file is held back until all this is done.
void Isovaleurs_Gmsh::Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  bool fin_de_fichier = false;
  // Decides whether a new record is fetched after the block. It stays false when the block stopped
  // on a record meant for the manager, which must remain the current one.
  bool fin_lue = false;  // the block's end keyword was read
  UtilLecture::ErrNouvelleDonneeCVisu erreur_fichier(1);
  if (Contient(entreePrinc.ligne_filtree_CVisu, kDebut))
  {
    // kept for restoring
    const Tableau<List_io<Ddl_enum_etendu> > sauve_ddl = tabnoeud_type_ddl_retenu;
    // The copies are needed because LectureListe and the end of a mesh entry write straight into
    // the chosen tables: a bad value in mesh 2 comes after mesh 1 has already been replaced.
    const Tableau<List_io<bool> > sauve_var = choix_var_ddl;
    const Tableau<List_io<Ddl_enum_etendu> > sauve_etendu = tabnoeud_type_ddlEtendu_retenu;
    const Tableau<List_io<TypeQuelconque> > sauve_evo_noeud = tabnoeud_evoluee_retenu;
    const List_io<TypeQuelconque> sauve_vec = listeVecGlobal_retenu;
    const Tableau<List_io<Ddl_enum_etendu> > sauve_ddl_elem = tabelement_type_ddl_retenu;
    const Tableau<List_io<TypeQuelconque> > sauve_evo_elem = tabelement_evoluee_retenu;
    const Tableau<List_io<TypeQuelconque> > sauve_parti = tabelement_typeParti_retenu;
    const bool sauve_ancien = ancien_format;
    try
    {
      std::istringstream premier(entreePrinc.ligne_filtree_CVisu);
      std::string mot;
      premier >> mot;
      if (mot != kDebut)
      {
        std::cout << "\n Erreur en lecture des parametres pour les isovaleurs a partir d'un fichier .CVisu,"
                  << " le premier enregistrement doit etre le mot clef: debut_isovaleur_Gmsh "
                  << " on ne tiens pas compte  des parametres fournis !! ";
        entreePrinc.Erreur_ordre_CVisu(kDebut);
      }
      else
      {
        // The inner try separates the end of the file, after which the choices read are kept, from
        // every other failure, which goes on to the outer catch and its restoring.
        try
        {
          fin_lue = LectureBloc(entreePrinc);
        }
        catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
        {
          // end of the file inside the block: the block ends there, what was read is kept
          if (e.code != 1) throw;
          std::cout << "\n attention : fin du fichier .CVisu avant le mot cle " << kFin
                    << ", le bloc des isovaleurs s'arrete la ";
          entreePrinc.Erreur_ordre_CVisu(kDebut);
          fin_de_fichier = true;
          // Kept to be thrown again at the very end, so that the caller still learns that the file
          // is finished.
          erreur_fichier = e;
        }
      }
    }
    catch (...)
    {
      RelanceSiSortie(false);
      std::cout << "\n Erreur en lecture des parametres pour les isovaleurs a partir d'un fichier .CVisu,"
                << " on ne tiens pas compte  des parametres fournis !! ";
      entreePrinc.Erreur_ordre_CVisu(kDebut);
      // The dofs and their variation flags are put back together, since the two lists are matched
      // by position.
      tabnoeud_type_ddl_retenu = sauve_ddl;
      choix_var_ddl = sauve_var;
      tabnoeud_type_ddlEtendu_retenu = sauve_etendu;
      tabnoeud_evoluee_retenu = sauve_evo_noeud;
      listeVecGlobal_retenu = sauve_vec;
      tabelement_type_ddl_retenu = sauve_ddl_elem;
      tabelement_evoluee_retenu = sauve_evo_elem;
      tabelement_typeParti_retenu = sauve_parti;
      ancien_format = sauve_ancien;
      if (ParaGlob::NiveauImpression() > 3) std::cout << "\n Isovaleurs_Gmsh::Lecture_parametres_OrdreVisu(..";
    }
  }
  if (fin_lue)
  {
    try
    {
      // The end keyword is used up, so the caller finds the record after the block. An end of file
      // here is normal for a block that closes the file and is held back like the one above.
      entreePrinc.NouvelleDonneeCVisu();
    }
    catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
    {
      if (e.code != 1) throw;
      fin_de_fichier = true;
      erreur_fichier = e;
    }
  }
  if (actif && lesMail != nullptr)
    Refuse_vues_aux_points(*lesMail, tabelement_type_ddl_retenu, tabelement_evoluee_retenu,
                           tabelement_typeParti_retenu, "Gmsh");
  // after the reading, block or not
  if (!listeVecGlobal_retenu.empty() && lesMail != nullptr)
  {
    // AjoutConteneurAuNoeud takes a table of two lists. Only the first is of use here, so the
    // second points to an empty list, and the list of dofs is empty too.
    List_io<TypeQuelconque> vide;
    Tableau<List_io<TypeQuelconque>*> tab(2, nullptr);
    tab(1) = &listeVecGlobal_retenu;
    tab(2) = &vide;
    const List_io<Ddl_enum_etendu> aucun;
    // Every mesh gets the containers, because the global vectors are chosen in one list common to
    // all meshes.
    for (int m = 1; m <= lesMail->NbMaillage(); ++m) lesMail->AjoutConteneurAuNoeud(m, aucun, tab);
  }
  Sequence_de_fermeture();
  // Thrown only now: leaving earlier would skip the closing sequence and leave the union of the
  // choices and the output names out of step with the lists just read.
  if (fin_de_fichier) throw erreur_fichier;
}

// Loop over the records: the current one is handled first and the next one is fetched at the
// bottom. The only ways out are the two returns and the exceptions. Node dofs and flags wait in
// raw lists until fin_entree, while the other lists are stored as soon as they are read.
bool Isovaleurs_Gmsh::LectureBloc(UtilLecture& entreePrinc)
{
  // Takes the general parameters of the order first. The loop below starts on the record that is
  // current when this call comes back.
  Lect_para_OrdreVisu_general(entreePrinc);
  const int nb_maillage = lesMail != nullptr ? lesMail->NbMaillage() : 0;
  // The mesh entry being read: its number, the raw words of its dof list and flag list.
  int m = 0;
  // These tell a list that was read empty, which clears the choice, from a list that is absent,
  // which leaves the choice as it was.
  bool ddl_lu = false, var_lu = false;
  std::vector<Ddl_enum_etendu> ddl_bruts;
  std::vector<bool> var_bruts;
  // Ends the current mesh entry: the flags follow their dofs, one each.
  auto fin_entree = [&]() {
    // An entry with neither dofs nor flags changes nothing, and so does a call made before the
    // first mesh number.
    if (m == 0 || (!ddl_lu && !var_lu)) return;
    if (var_lu && !ddl_lu)
    {
      // Flags alone apply to the dofs already chosen for this mesh, in their present order.
      ddl_bruts.assign(tabnoeud_type_ddl_retenu(m).begin(), tabnoeud_type_ddl_retenu(m).end());
    }
    // Compared before unknown dofs are removed, because the flags were written for all the names
    // of the list. Three names with two flags abandon the block, even if one of the names is
    // unknown.
    if (var_lu && ddl_bruts.size() != var_bruts.size())
    {
      std::cout << " \n erreur en lecture du fichier .CVisu dans le cas d'une sortie gmsh "
                << " le nombre de ddl lue au noeud " << ddl_bruts.size()
                << " est different du nombre de choix de variation " << var_bruts.size()
                << " corriger le fichier !! (ou en faire un nouveau via korvel) ";
      throw UtilLecture::ErrNouvelEnregCVisu(-1);
    }
    // an unknown dof (the empty identifier) goes with its flag
    for (std::size_t k = ddl_bruts.size(); k-- > 0;)
      if (ddl_bruts[k] == Ddl_enum_etendu())
      {
        // Going from the end to the start keeps the positions still to be visited unchanged. With
        // names A, unknown, B and flags 0 1 0, position 1 goes from both lists and leaves A 0, B
        // 0.
        ddl_bruts.erase(ddl_bruts.begin() + static_cast<long>(k));
        if (var_lu) var_bruts.erase(var_bruts.begin() + static_cast<long>(k));
      }
    if (!var_lu)
    {
      // a new dof list without its flags: a dof chosen before keeps its flag, a new one shows its value
      var_bruts.clear();
      // Must run before the tables are cleared, since it looks up the old flags there. If A had 1
      // and B had 0, the new list B A C gets 0 1 0.
      for (const Ddl_enum_etendu& d : ddl_bruts)
      {
        bool b = false;
        auto iv = choix_var_ddl(m).begin();
        for (auto id = tabnoeud_type_ddl_retenu(m).begin(); id != tabnoeud_type_ddl_retenu(m).end(); ++id, ++iv)
          if (*id == d)
          {
            b = (iv != choix_var_ddl(m).end()) && *iv;
            break;
          }
        var_bruts.push_back(b);
      }
    }
    tabnoeud_type_ddl_retenu(m).clear();
    choix_var_ddl(m).clear();
    for (std::size_t k = 0; k < ddl_bruts.size(); ++k)
      if (std::find(tabnoeud_type_ddl_retenu(m).begin(), tabnoeud_type_ddl_retenu(m).end(), ddl_bruts[k]) ==
          tabnoeud_type_ddl_retenu(m).end())
      {
        // Only the first occurrence of a dof is stored, and its flag goes in at the same step, so
        // the two lists keep the same length. Names A A B with flags 1 0 0 give A 1, B 0.
        tabnoeud_type_ddl_retenu(m).push_back(ddl_bruts[k]);
        choix_var_ddl(m).push_back(var_bruts[k]);
      }
    // Emptied for the next entry: otherwise the lists of one mesh would be applied to the
    // following one.
    ddl_lu = var_lu = false;
    ddl_bruts.clear();
    var_bruts.clear();
  };

  while (true)
  {
    const std::string ligne = entreePrinc.ligne_filtree_CVisu;
    std::istringstream flot(ligne);
    std::string mot;
    flot >> mot;
    int m_lu = 0;
    // The end keywords are looked for before anything else, and anywhere in the record, so a
    // record that holds one ends the block whatever else it contains.
    if (Contient(ligne, kFin))
    {
      fin_entree();
      return true;
    }
    if (Contient(ligne, "fin_visualisation_Gmsh") || Contient(ligne, "fin_fichier_commande_visu"))
    {
      // the end keyword is missing: the block ends here and the record goes back to the manager
      fin_entree();
      std::cout << "\n attention : le bloc " << kDebut << " n'a pas de mot cle " << kFin
                << ", il s'arrete avant ( " << mot << " ) ";
      entreePrinc.Erreur_ordre_CVisu(kDebut);
      // No further record is fetched, so the caller finds this one still current and can act on
      // it.
      return false;
    }
    if (Contient(ligne, "ancien_format_"))
    {
      std::string valeur;
      // The keyword was found in the record but is not its first word, so the value cannot be
      // located with certainty and the block is abandoned.
      if (mot != "ancien_format_")
      {
        std::cout << "\n lecture de l'indicateur d'ancien format, on a lue ( " << mot
                  << " ) et on attendait ancien_format_"
                  << " la suite de la lecture du .CVisu risque d'etre completement fausse, on arrete !!" << kLieu;
        throw UtilLecture::ErrNouvelEnregCVisu(-1);
      }
      // If the value is absent, valeur stays empty and Booleen refuses it.
      flot >> valeur;
      ancien_format = Booleen(valeur, "ancien_format_");
    }
    else if (Contient(ligne, "tenseur_en_absolue_"))
    {
      std::string valeur;
      if (mot != "tenseur_en_absolue_")
      {
        std::cout << "\n lecture de l'indicateur de type de tensue, on a lue ( " << mot
                  << " ) et on attendait tenseur_en_absolue_"
                  << " la suite de la lecture du .CVisu risque d'etre completement fausse, on arrete !!" << kLieu;
        throw UtilLecture::ErrNouvelEnregCVisu(-1);
      }
      flot >> valeur;
      absolue = Booleen(valeur, "tenseur_en_absolue_");
    }
    else if (EntierLu(mot, m_lu))
    {
      // The entry before is closed while m still holds its number, because fin_entree writes into
      // the tables at index m.
      fin_entree();
      m = m_lu;
      // m indexes the tables from 1, so it is limited by their size as well as by the number of
      // meshes. Without meshes nb is 0 and any mesh number is refused.
      const int nb = std::min(nb_maillage, tabnoeud_type_ddl_retenu.Taille());
      if (m < 1 || m > nb)
      {
        std::cout << "\n erreur, le numero de maillage est errone !! nombre lu " << m
                  << " alors que nb_maillage enregistre: " << nb << kLieu;
        throw UtilLecture::ErrNouvelEnregCVisu(-1);
      }
    }
    else
    {
      // Looks for the first list whose start keyword is in the record. Only that list is read, so
      // a record can bring one list at most.
      int l = 0;
      while (l < NB_LISTES && !Contient(ligne, kDebutListe[l])) ++l;
      if (l == NB_LISTES)
        std::cout << "\n attention : enregistrement non reconnu dans le bloc " << kDebut << " du fichier .CVisu, "
                  << "on l'ignore : " << ligne;
      else if (m == 0)
      {
        std::cout << "\n attention : la liste " << kDebutListe[l] << " du fichier .CVisu ne suit aucun numero de "
                  << "maillage, on l'ignore ";
        entreePrinc.Erreur_ordre_CVisu(kDebut);
      }
      else
        LectureListe(static_cast<int>(l), m, MotsDeLaListe(ligne, static_cast<Liste>(l)), ddl_bruts, var_bruts,
                     ddl_lu, var_lu);
    }
    try
    {
      entreePrinc.NouvelleDonneeCVisu();
    }
    catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
    {
      // the end of the file ends the block: the mesh entry read so far counts
      if (e.code == 1) fin_entree();
      throw;
    }
  }
}

// A list that is read replaces the previous choice of the mesh instead of adding to it, so an
// empty list clears it. Unknown names are dropped without stopping the reading, while a bad flag
// abandons the block.
void Isovaleurs_Gmsh::LectureListe(int liste, int m, const std::vector<std::string>& mots,
                                   std::vector<Ddl_enum_etendu>& ddl_bruts, std::vector<bool>& var_bruts, bool& ddl_lu,
                                   bool& var_lu)
{
  switch (static_cast<Liste>(liste))
  {
    case DDL_NOEUD:
      ddl_bruts.clear();
      // Unknown names stay in as empty identifiers, to keep each flag facing its dof. fin_entree
      // removes them in pairs.
      for (const std::string& w : mots) ddl_bruts.push_back(DdlLu(w));
      ddl_lu = true;
      break;
    case CHOIX_VAR:
      var_bruts.clear();
      for (const std::string& w : mots) var_bruts.push_back(Booleen(w, "choix_var"));
      var_lu = true;
      break;
    case DDL_ETENDU:
    case DDL_ELEMENT:
    {
      // Built apart and assigned once at the end, without duplicates. Both kinds share this code,
      // but only the dofs of the elements are checked against the space dimension.
      List_io<Ddl_enum_etendu> li;
      for (const std::string& w : mots)
      {
        const Ddl_enum_etendu d = DdlLu(w);
        if (d == Ddl_enum_etendu()) continue;
        if (liste == DDL_ELEMENT && !ChoixGrandeursIso::ComposanteDeLaDimension(d, ParaGlob::Dimension()))
        {
          std::cout << "\n erreur en lecture du fichier .CVisu, le ddl ( " + w + " ) n'existe pas en dimension "
                    << ParaGlob::Dimension() << "," << kIgnore;
          continue;
        }
        AjoutUnique(li, d);
      }
      (liste == DDL_ETENDU ? tabnoeud_type_ddlEtendu_retenu : tabelement_type_ddl_retenu)(m) = li;
      break;
    }
    case EVOLUEE_NOEUD:
    {
      List_io<TypeQuelconque> li;
      List_io<TypeQuelconque> vec;
      for (const std::string& w : mots)
      {
        TypeQuelconque_enum_etendu id;
        if (!GrandeurLue(w, id)) continue;
        // The mesh's own quantities come first and the algorithm's vectors are a fallback. A
        // quantity found in neither, or already taken, is passed over without a message.
        const TypeQuelconque* q = Cherche(tabnoeud_evoluee(m), id);
        bool global = false;
        if (q == nullptr)
        {
          q = Cherche(listeVecGlobal, id);
          global = (q != nullptr);
        }
        if (q == nullptr || Cherche(li, id) != nullptr) continue;
        li.push_back(*q);
        // A global vector goes into both lists: li makes it a choice of the mesh, and vec tells
        // the end of the reading that containers must be added at the nodes.
        if (global) vec.push_back(*q);
      }
      tabnoeud_evoluee_retenu(m) = li;
      listeVecGlobal_retenu = vec;
      break;
    }
    case EVOLUEE_ELEMENT:
    {
      List_io<TypeQuelconque> li;
      for (const std::string& w : mots)
      {
        TypeQuelconque_enum_etendu id;
        if (!GrandeurLue(w, id)) continue;
        const TypeQuelconque* q = Cherche(tabelement_evoluee(m), id);
        if (q == nullptr)
        {
          std::cout << "\n ** attention la grandeur " << w
                    << " n'est pas presente au niveau des grandeurs evoluees aux elements "
                    << " on n'en tient pas compte " << std::flush;
          continue;
        }
        // The stored element is a copy of the available quantity, not one built from the name, so
        // it carries the structure that the mesh declared.
        if (Cherche(li, id) == nullptr) li.push_back(*q);
      }
      tabelement_evoluee_retenu(m) = li;
      break;
    }
    case PARTICULIERE:
    {
      List_io<TypeQuelconque> li;
      for (const std::string& w : mots)
      {
        TypeQuelconque_enum_etendu id;
        // A known name is used directly. Otherwise only names of volume integrals can be
        // registered, after NomSur has accepted them. The longer pattern must be tested first,
        // since INTEG_SUR_VOLUME is also found inside INTEG_SUR_VOLUME_ET_TEMPS.
        if (TypeQuelconque_enum_etendu::VerifExistence(w))
          id = TypeQuelconque_enum_etendu::RecupTypeQuelconque_enum_etendu(w);
        else if (NomSur(w) && w.find("INTEG_SUR_VOLUME_ET_TEMPS") != std::string::npos)
          id = TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(INTEG_SUR_VOLUME_ET_TEMPS, w,
                                                                               RIEN_TYPEGRANDEUR);
        else if (NomSur(w) && w.find("INTEG_SUR_VOLUME") != std::string::npos)
          id = TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(INTEG_SUR_VOLUME, w,
                                                                               RIEN_TYPEGRANDEUR);
        else
        {
          std::cout << "\n *** attention le type quelconque " << w
                    << " n'est pas reconnu, aucune sortie prevu pour lui " << std::endl;
          continue;
        }
        // Registering a name does not make it a choice: the quantity must also be available in
        // this mesh, otherwise it is left out without a message.
        const TypeQuelconque* q = Cherche(tabelement_typeParti(m), id);
        if (q != nullptr && Cherche(li, id) == nullptr) li.push_back(*q);
      }
      tabelement_typeParti_retenu(m) = li;
      break;
    }
    default: break;
  }
}

// Writes what LectureBloc can read back: each list stands on one record between its two keywords,
// because MotsDeLaListe does not look beyond the record.
void Isovaleurs_Gmsh::Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  std::ostream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n #  ----------------------------- definition des parametres pour les isovaleurs : ---------------- "
       << "\n debut_isovaleur_Gmsh         # mot cle de debut des parametres pour les isovaleurs";
  Ecrit_para_OrdreVisu_general(entreePrinc);
  // A bool goes out as 0 or 1 with the stream's default format, the only two words that Booleen
  // accepts.
  sort << "\n ancien_format_ " << ancien_format << "  # 1 = ancien format, 0 = nouveau format "
       << "\n# un parametre indiquant si les tenseurs sont en absolue (rep 1) ou suivant un repere ad hoc"
       << "\n# (tangent pour les coques, suivant la fibre moyenne pour les element 1D ) "
       << "\n tenseur_en_absolue_  " << absolue;
  // The table of node dofs fixes the number of entries. The other tables may be shorter, hence the
  // size test before each, and a missing one gives an empty list.
  const int nb = tabnoeud_type_ddl_retenu.Taille();
  for (int m = 1; m <= nb; ++m)
  {
    // The number comes first on its record, because the reader recognises a mesh entry by a first
    // word that is an integer.
    sort << "\n " << m << " # le numero de maillage"
         << "\n #   tableau des ddl  aux noeuds a visualiser, un par maillage"
         << "\n debut_tableau_ddl_aux_noeuds ";
    for (const Ddl_enum_etendu& d : tabnoeud_type_ddl_retenu(m)) sort << d << " ";
    sort << " fin_tableau_ddl_aux_noeuds "
         << "\n #   tableau des choix_var aux noeuds a visualiser, un par maillage"
         << "\n #   choix_var (=1 ou 0)  indique si oui ou non il s'agit de la variation "
         << "\n debut_tableau_choix_var_ddl_aux_noeuds ";
    // Written in the order of the dofs above, since the reader pairs the two lists by position and
    // wants equal counts.
    if (m <= choix_var_ddl.Taille())
      for (bool b : choix_var_ddl(m)) sort << b << " ";
    sort << " fin_tableau_choix_var_ddl_aux_noeuds "
         << "\n #   tableau des ddl_etendu  aux noeuds a visualiser, un par maillage"
         << "\n debut_tableau_ddl_etendu_aux_noeuds ";
    if (m <= tabnoeud_type_ddlEtendu_retenu.Taille())
      for (const Ddl_enum_etendu& d : tabnoeud_type_ddlEtendu_retenu(m)) sort << d << " ";
    sort << " fin_tableau_ddl_etendu_aux_noeuds "
         << "\n #   tableau de grandeurs evoluees  aux noeuds a visualiser, un par maillage"
         << "\n deb_list_GrandEvoluee_noeud ";
    // Full names are written because the reader finds a quantity by its name. Chosen global
    // vectors read from a file are in this list too, so they need no list of their own.
    if (m <= tabnoeud_evoluee_retenu.Taille())
      for (const TypeQuelconque& q : tabnoeud_evoluee_retenu(m)) sort << q.EnuTypeQuelconque().NomPlein() << " ";
    sort << " fin_list_GrandEvoluee_noeud "
         << "\n #   tableau de ddl aux elements a visualiser, un par maillage"
         << "\n debut_tableau_ddl_aux_elements ";
    if (m <= tabelement_type_ddl_retenu.Taille())
      for (const Ddl_enum_etendu& d : tabelement_type_ddl_retenu(m)) sort << d << " ";
    sort << " fin_tableau_ddl_aux_elements "
         << "\n #   tableau de grandeurs evoluees  aux elements a visualiser, un par maillage"
         << "\n deb_list_GrandEvoluee_element ";
    if (m <= tabelement_evoluee_retenu.Taille())
      for (const TypeQuelconque& q : tabelement_evoluee_retenu(m)) sort << q.EnuTypeQuelconque().NomPlein() << " ";
    sort << " fin_list_GrandEvoluee_element "
         << "\n #   tableau de grandeurs particulieres  aux elements a visualiser, un par maillage"
         << "\n deb_list_GrandParticuliere_element ";
    if (m <= tabelement_typeParti_retenu.Taille())
      for (const TypeQuelconque& q : tabelement_typeParti_retenu(m)) sort << q.EnuTypeQuelconque().NomPlein() << " ";
    sort << " fin_list_GrandParticuliere_element ";
  }
  sort << "\n fin_isovaleur_Gmsh         # mot cle de fin des parametres pour les isovaleurs \n";
}

const char* Isovaleurs_Gmsh::Mot_debut_CVisu() const { return kDebut; }
