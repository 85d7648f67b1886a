/*
 * Keeps the references of each mesh in a name-ordered map, one map per mesh number, and carries
 * them from reading to renumbering, display and restart. Command-file reading builds one object at
 * a time in ref_en_cours, of a class chosen by its kind (1 to 8), then moves it into the map of
 * its mesh; Ajout_reference and the restart reading fill the same maps. Lookups by mesh name go
 * through a borrowed map of names, so MiseAJourMap has to be called before names are used.
 * Iteration has a single position for the whole registry, and removals cancel it.
 */
#include "nodes/LesReferences.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif_ecriture.h"
#include "nodes/Reference.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"
#include "nodes/ReferencePtiAF.h"

namespace {
// Kind given by the first letter of a reference name, 0 for a letter that gives none.
int TypeDeLaLettre(char c)
{
  // Only capitals count, so 'n' gives 0. The result has to agree with the indices of
  // mots_des_types: 'E' gives 2, whose word there is "element".
  switch (c)
  {
    case 'N': return 1;
    case 'E': return 2;
    case 'F': return 3;
    case 'A': return 4;
    case 'P': return 5;
    case 'G': return 6;
    case 'L': return 8;
    default: return 0;
  }
}

// Words of the kinds, as Indic takes them (0 to 8).
const char* const mots_des_types[9] = {"rien_actuellement", "noeud", "element", "surface",
                                      "arete", "noeud_element", "pt_integ_element",
                                      "pt_integ_face_element", "pt_integ_arete_element"};

// Empty reference of the class of a kind (1 to 8), null for another kind; owned by the caller.
Reference* NouvelleReference(int indic, int num_mail)
{
  // The update methods choose their static_cast from Indic() by these same ranges, so a kind moved
  // to another class here has to move there too.
  if (indic == 1 || indic == 2) return new ReferenceNE(num_mail, indic);
  if (indic >= 3 && indic <= 6) return new ReferenceAF(num_mail, indic);
  if (indic == 7 || indic == 8) return new ReferencePtiAF(num_mail, indic);
  return nullptr;
}
}  // namespace

// Kind 0 lets a first reading choose by letter without any call to Indic, and mesh 1 is the target
// until NbMaille is called.
LesReferences::LesReferences()
    : maillage_en_cours(1),
      type_en_cours(0),
      ref_en_cours(nullptr),
      carte_noms_maillages(nullptr),
      maillage_iteration(0)
{
}

LesReferences::~LesReferences() { Vide(); }

MotCle& LesReferences::motCle() { return Reference::motCle(); }

// The maps hold plain pointers, so clearing them alone would leak the references; each one is
// deleted first. The iteration is cancelled because iterateur_ref would otherwise stand in a
// destroyed map.
void LesReferences::Vide()
{
  for (int m = 1; m <= maps_par_maillage.Taille(); ++m)
  {
    for (auto& e : maps_par_maillage(m)) delete e.second;
    maps_par_maillage(m).clear();
  }
  maps_par_maillage.Change_taille(0);
  maillage_iteration = 0;
}

// The position of the word in the table is the kind: "surface" is at index 3, so 3 is imposed. The
// value holds for the references read afterwards until the next call. A word that is not in the
// table displays the registry and stops the run.
void LesReferences::Indic(const std::string& type)
{
  for (int k = 0; k < 9; ++k)
    if (type == mots_des_types[k])
    {
      type_en_cours = k;
      return;
    }
  std::cout << (ParaGlob::Francais() ? " \n **** erreur de type de reference, type donne = "
                                     : " \n **** error of type of reference, type  = ")
            << type << "LesReferences::Indic(string type)" << std::endl;
  Affiche(0);
  Sortie(1);
}

// ------------------------------------------------------------------ reading

bool LesReferences::LectureReference(UtilLecture& entree)
{
  // The keyword test comes first: a section keyword would otherwise be taken for a reference name,
  // and refused or built as one according to its first letter.
  if (motCle().SimotCle(entree.ligne_filtree)) return false;
  const bool fr = ParaGlob::Francais();
  int indic = type_en_cours;
  const std::string& l = entree.ligne_filtree;
  // Leading blanks are skipped: for "  Nbas 1 2", p is 2 and c is 'N', hence kind 1. On a blank
  // line p is npos and c becomes ' ', which gives kind 0 and ends in one of the errors below.
  const std::size_t p = l.find_first_not_of(" \t");
  const char c = p == std::string::npos ? ' ' : l[p];
  // Under an imposed kind 2, "Ebas" passes and "Nbas" is refused. Under kind 7 every name is
  // refused, since no letter yields 7.
  if (indic != 0 && TypeDeLaLettre(c) != indic)
  {
    // the name's first letter gives the kind of a reference wherever it is read back (a
    // .lis written from it reads it by that letter): a name that does not give the kind of
    // its section would silently change kind
    const std::size_t f = l.find_first_of(" \t", p);
    // substr throws std::out_of_range for a start of npos, so a blank line gets an empty name
    // instead. When no blank follows the name, npos as length means the rest of the line.
    const std::string nom = p == std::string::npos ? std::string() : l.substr(p, f == std::string::npos ? f : f - p);
    if (fr)
      std::cout << "\n erreur en lecture de la reference " << nom << " : elle est lue comme une reference de type "
                << mots_des_types[indic] << " mais la premiere lettre de son nom ne donne pas ce type "
                << "(N: noeuds, E: elements, F: faces, A: aretes, P: noeuds d'elements, G: points d'integration, "
                << "L: points d'integration d'aretes) \n";
    else
      std::cout << "\n error in reading the reference " << nom << " : it is read as a reference of type "
                << mots_des_types[indic] << " but the first letter of its name does not give that type "
                << "(N: nodes, E: elements, F: faces, A: edges, P: nodes of elements, G: integration points, "
                << "L: integration points of edges) \n";
    entree.MessageBuffer("LectureReference");
    Affiche(0);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  if (indic == 0) indic = TypeDeLaLettre(c);
  if (indic == 0)
  {
    if (fr)
      std::cout << "\n erreur dans la definition du type de reference, le premier caractere de l'identificateur  doit etre "
                << " une des lettres suivantes : N ou E ou F ou A , alors que la valeur lue est : ";
    else
      std::cout << "\n error in the definition of a reference type, the first character must be "
                << " one of the following character : N or E or F or A , but the read character is : ";
    std::cout << c << "\n";
    entree.MessageBuffer("LectureReference");
    Affiche(0);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  ref_en_cours = NouvelleReference(indic, maillage_en_cours);
  // At this point indic lies between 1 and 8, all of which have a class; the test guards against a
  // kind added to the letters or words without one.
  if (ref_en_cours == nullptr)
  {
    std::cout << (fr ? "\nErreur : valeur incorrecte du type de référence indic =  "
                     : "\nError : incorrect value of the type of reference indic =  ")
              << indic << "\n";
    entree.MessageBuffer("LectureReference");
    Affiche(0);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  bool lu = false;
  try
  {
    lu = ref_en_cours->LectureReference(entree);
  }
  catch (...)
  {
    // The half-read object is in no map yet, so it has to be released here. This is done before
    // RelanceSiSortie and the rethrow, so that it holds whichever way the exception leaves.
    delete ref_en_cours;
    ref_en_cours = nullptr;
    RelanceSiSortie();
    throw;
  }
  if (!lu)
  {
    // False from the object's own reading ends the loop of Lecture just as a keyword does, and the
    // object is dropped unregistered.
    delete ref_en_cours;
    ref_en_cours = nullptr;
    return false;
  }
  ref_en_cours->Supprime_doublons_internes();
  return true;
}

// At each turn LectureReference leaves a finished object in ref_en_cours; this method checks its
// mesh number and name, moves it into the map and clears the pointer. Unlike in Ajout_reference, a
// name already present in the same mesh is an error here and not a replacement. The same name in
// two different meshes is accepted.
void LesReferences::Lecture(UtilLecture& entree)
{
  const bool fr = ParaGlob::Francais();
  if (type_en_cours < 0)
  {
    std::cout << (fr ? " \n erreur en lecture de reference, le type de reference n'st pas defini "
                     : " \n error in reading a reference, the reference type is not defined ")
              << "\n LesReferences::LectureLesReferences(etc ... ";
    Affiche(0);
    Sortie(1);
  }
  while (LectureReference(entree))
  {
    Reference* ref = ref_en_cours;
    const int m = ref->Nbmaille();
    if (m < 1)
    {
      std::cout << (fr ? "\n erreur, on veut ajouter une reference sur le maillage numero nul ou negatif : "
                       : "\n error, we cannot add a reference on the mesh, number : ")
                << m << " ";
      ref->Affiche();
      std::cout << "\n LesReferences::LectureLesReferences(... ";
      delete ref;
      ref_en_cours = nullptr;
      Sortie(1);
    }
    if (Cherche(ref->Nom(), m) != nullptr)
    {
      if (fr)
        std::cout << " \n Erreur de lecture de reference, deux refs ont le meme nom \n"
                  << " nom = " << ref->Nom() << " pour le meme maillage nb: " << m << std::endl;
      else
        std::cout << " \n Error in reading a reference, two refs have the same name  \n"
                  << " name = " << ref->Nom() << " for the same mesh nb: " << m << std::endl;
      std::cout << "LesReferences::LectureLesReferences(UtilLecture & entreePrinc)";
      // Deleted only after the messages, which still read its name, and before the throw, since no
      // map owns it.
      delete ref;
      ref_en_cours = nullptr;
      entree.MessageBuffer("lecture des  references");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    // The table only grows here: with one map present, a reference on mesh 3 brings it to three.
    // Maps left empty in between are normal, and the loops of the other methods cope with them.
    if (maps_par_maillage.Taille() < m) maps_par_maillage.Change_taille(m);
    maps_par_maillage(m)[ref->Nom()] = ref;
    ref_en_cours = nullptr;
  }
}

// The mesh comes from the reference itself and not from maillage_en_cours. Its number and name
// must therefore be final before the call, since they decide the map and the key.
void LesReferences::Ajout_reference(Reference* ref)
{
  const int m = ref->Nbmaille();
  if (m < 1)
  {
    std::cout << "\n erreur, on veut ajouter une reference sur le maillage numero nul ou negatif : "
              << m << " ";
    ref->Affiche();
    std::cout << "\n LesReferences::Ajout_reference(Reference * refi) ";
    Sortie(1);
  }
  if (maps_par_maillage.Taille() < m) maps_par_maillage.Change_taille(m);
  ref->Supprime_doublons_internes();
  // operator[] creates a null entry for a new name, so place tells a new name from a used one. The
  // comparison with ref covers registering the same object again: deleting it would leave a
  // dangling pointer in the map. Whatever Trouve returned earlier for a replaced reference is no
  // longer valid.
  Reference*& place = maps_par_maillage(m)[ref->Nom()];
  if (place != nullptr && place != ref) delete place;  // the replaced reference is not kept
  place = ref;
}

// ------------------------------------------------------------------ lookups

Reference* LesReferences::Cherche(const std::string& nom, int num_mail) const
{
  // The range is checked first because a mesh number can exceed the table: the table is sized by
  // the meshes that received references, not by the meshes that exist.
  if (num_mail < 1 || num_mail > maps_par_maillage.Taille()) return nullptr;
  const Carte& c = maps_par_maillage(num_mail);
  const auto it = c.find(nom);
  return it == c.end() ? nullptr : it->second;
}

bool LesReferences::Existe(const std::string& nom, int num_mail) const
{
  return Cherche(nom, num_mail) != nullptr;
}

// Turns an optional mesh name into a number for the lookups. A given name must be in the borrowed
// map, or the run stops; with no name the answer is 1, however many meshes exist. methode is only
// text for the messages.
int LesReferences::NumMaillage(const std::string& nom, const std::string* nom_mail,
                               const char* methode) const
{
  if (nom_mail != nullptr)
  {
    // Tested before at(), which would throw std::out_of_range for an unknown name instead of
    // giving the message.
    if (carte_noms_maillages == nullptr || carte_noms_maillages->count(*nom_mail) == 0)
    {
      std::cout << "\n erreur : le maillage de nom " << *nom_mail << " n'existe pas "
                << methode << std::endl;
      Sortie(1);
    }
    return carte_noms_maillages->at(*nom_mail);
  }
  // The warning needs a print level above 2 and the list of mesh names a level above 5; at any
  // level the result stays 1.
  if (carte_noms_maillages != nullptr && carte_noms_maillages->size() != 1 &&
      ParaGlob::NiveauImpression() > 2)
  {
    const bool fr = ParaGlob::Francais();
    if (fr)
      std::cout << "\n warning: la reference demandee= " << nom
                << " , n'a pas de nom de maillage associe"
                << " alors qu'il y a plusieurs maillage defini !! : on considere que c'est une ref du premier maillage";
    else
      std::cout << "\n warning: the wanted reference  " << nom << " , has no associated mesh "
                << " but several meshes exist !! : we consider that it is a ref for the first mesh ";
    if (ParaGlob::NiveauImpression() > 5)
    {
      std::cout << (fr ? "\n nom_de_maillages= " : "\n names of the meshes = ");
      for (const auto& e : *carte_noms_maillages) std::cout << e.first << ", ";
      std::cout << methode;
    }
  }
  return 1;
}

bool LesReferences::Existe(const std::string& nom, const std::string* nom_mail) const
{
  return Existe(nom, NumMaillage(nom, nom_mail,
                                 "\n  LesReferences::Existe(const string & st1,const string* nom_mail) "));
}

// Absence cannot be reported through the returned reference, so it stops the run, and the final
// dereference counts on Sortie not coming back. Where an absent name is a normal case, Cherche_ref
// is the one to use.
const Reference& LesReferences::Trouve(const std::string& nom, int num_mail) const
{
  Reference* r = Cherche(nom, num_mail);
  if (r == nullptr)
  {
    if (ParaGlob::Francais())
      std::cout << " \n pb la reference de nom " << nom << " pour le maillage nb= " << num_mail
                << " n'existe pas \n";
    else
      std::cout << "\nError : the reference with the name " << nom << " for the mesh nb= "
                << num_mail << " does not exist  \n";
    if (ParaGlob::NiveauImpression() > 5)
      std::cout << " \n LesReferences::Trouve(const string & st1,int num_mail) " << std::endl;
    Sortie(1);
  }
  return *r;
}

const Reference& LesReferences::Trouve(const std::string& nom, const std::string* nom_mail) const
{
  return Trouve(nom, NumMaillage(nom, nom_mail,
                                 "\n  LesReferences::Trouve(const string & st1,const string& nom_mail) "));
}

// Existe_maillage is tested first because NumMaillage stops the run on an unknown mesh name; here
// an unknown mesh gives null, just like an unknown reference.
const Reference* LesReferences::Cherche_ref(const std::string& nom, const std::string* nom_mail) const
{
  if (nom_mail != nullptr && !Existe_maillage(*nom_mail)) return nullptr;
  return Cherche(nom, NumMaillage(nom, nom_mail, "\n  LesReferences::Cherche_ref(... "));
}

// Until Refuse_references_vides(true) is called, empty references are accepted. A reference can
// become empty after its reading, when an update removes its last node or element.
bool LesReferences::Vide_refusee(const Reference& ref) const { return refuse_vides && ref.Nb_entrees() == 0; }

// The cast is legal because the maps store pointers to non-const Reference objects. A caller must
// not change the name or the mesh number through the result: the map key and the place in the
// table would no longer match.
Reference& LesReferences::Trouve_interne(const std::string& nom, int num_mail)
{
  return const_cast<Reference&>(Trouve(nom, num_mail));
}

Reference& LesReferences::Trouve_interne(const std::string& nom, const std::string* nom_mail)
{
  return Trouve_interne(
      nom, NumMaillage(nom, nom_mail,
                       "\n  LesReferences::Trouve_interne(const string & st1,const string& nom_mail) "));
}

// ------------------------------------------------------------------ iteration

const Reference* LesReferences::Init_et_Premiere()
{
  // Cleared first, so that an empty registry leaves no active iteration and Reference_suivante
  // returns null too. Empty maps are passed over: with maps of 0, 2 and 1 references, the walk
  // starts in mesh 2.
  maillage_iteration = 0;
  for (int m = 1; m <= maps_par_maillage.Taille(); ++m)
    if (!maps_par_maillage(m).empty())
    {
      maillage_iteration = m;
      iterateur_ref = maps_par_maillage(m).begin();
      return iterateur_ref->second;
    }
  return nullptr;
}

// Needs Init_et_Premiere before it, and two nested walks would disturb each other as they share
// one position. With maps of 2, 0 and 1 references, the calls after the first return the second
// reference of mesh 1, then the one of mesh 3, then null.
const Reference* LesReferences::Reference_suivante()
{
  if (maillage_iteration == 0) return nullptr;
  ++iterateur_ref;
  if (iterateur_ref != maps_par_maillage(maillage_iteration).end()) return iterateur_ref->second;
  for (int m = maillage_iteration + 1; m <= maps_par_maillage.Taille(); ++m)
    if (!maps_par_maillage(m).empty())
    {
      maillage_iteration = m;
      iterateur_ref = maps_par_maillage(m).begin();
      return iterateur_ref->second;
    }
  // Without this reset a further call would increment an end iterator, which is undefined; with
  // it, null comes back until a new start.
  maillage_iteration = 0;
  return nullptr;
}

// ------------------------------------------------------------------ .lis file

void LesReferences::Affiche_dans_lis(const std::string& nom, int num_mail) const
{
  // A mesh outside the table returns before the file is opened, so nothing is created or
  // overwritten. A mesh of the table with an empty map still gets a file holding the headings.
  if (num_mail < 1 || num_mail > maps_par_maillage.Taille()) return;
  const bool fr = ParaGlob::Francais();
  const std::string nom_fichier = nom + ".lis";
  std::ofstream sort(nom_fichier.c_str());
  if (!sort.is_open())
  {
    std::cout << (fr ? "\n erreur en ouverture pour l'ecriture du fichier  "
                     : "\n error, when trying to open for writing, the file ")
              << nom_fichier << "\n"
              << " Maillage::Affiche_dans_kor_lis(.... " << std::endl;
    Sortie(1);
  }
  sort << "\n ###########################################################################"
       << (fr ? "\n # ecriture automatique d'un maillage au format .lis, par Korvel++         #"
              : "\n # automatic writing by Korvel++, of a mesh with format .lis               #")
       << "\n ###########################################################################"
       << "\n # version: " << ParaGlob::NbVersion() << "\n \n \n ";
  const Carte& c = maps_par_maillage(num_mail);
  sort << (fr ? "\n #    -- reference de noeud " : "\n #    -- reference of nodes ");
  // The map is walked once per heading because its order follows the names and not the kinds.
  for (const auto& e : c)
    if (e.second->Indic() == 1) e.second->Affiche_dans_lis(sort);
  sort << (fr ? "\n #    -- reference des elements " : "\n #    -- reference of elements ");
  for (const auto& e : c)
    if (e.second->Indic() == 2) e.second->Affiche_dans_lis(sort);
  sort << (fr ? "\n #    -- references de pt d'integ, noeuds, faces et arretes associes a des elements "
              : "\n #    -- references of Gauss points, nodes, facets, segments, associated with elements ");
  for (const auto& e : c)
  {
    const int k = e.second->Indic();
    if (k == 7)
    {
      // No first letter reads kind 7 back: such references stay in the restart file only.
      std::cout << "\n attention: la reference " << e.first
                << " de pt d'integ de face n'est pas ecrite dans le fichier .lis "
                << "(elle reste dans le fichier de redemarrage) " << std::endl;
      continue;
    }
    if (k >= 3 && k <= 8) e.second->Affiche_dans_lis(sort);
  }
  sort << "\n \n \n";
  // Closing through this call, and not through the stream's destructor, matters because the
  // destructor would drop a failed last write silently.
  Fermeture_verifiee(sort, nom_fichier);
}

// ------------------------------------------------------------------ updates

int LesReferences::Renumerote(Tableau<int>& t, const Tableau<int>& nv_num,
                              const Tableau<bool>* supp, const Reference& ref, bool noeud)
{
  const bool fr = ParaGlob::Francais();
  int nb_supp = 0;
  // Rewrites t in place and keeps its length, so that the caller's parallel tables still line up
  // with it; the caller compacts them with Resserre when the result is not 0. For t = (1, 2, 3), 2
  // flagged in supp and nv_num = (1, 0, 2), t becomes (1, -100, 2) and the result is 1.
  for (int j = 1; j <= t.Taille(); ++j)
  {
    const int k = t(j);
    // Removal is tested before nv_num is used, so the new number of a removed item is never read.
    // A null supp, or a number beyond its size, means not removed.
    if (supp != nullptr && k >= 1 && k <= supp->Taille() && (*supp)(k))
    {
      if (ParaGlob::NiveauImpression() > 3)
      {
        if (noeud)
          std::cout << (fr ? "\n suppression du noeud " : "\n erasure of the node ");
        else
          std::cout << (fr ? "\n suppression de l'element " : "\n erasure of the element ");
        std::cout << k << (fr ? " dans la reference " : " in the reference ") << ref.Nom()
                  << (fr ? " maillage:" : " mesh :") << ref.Nbmaille() << std::endl;
      }
      t(j) = -100;
      ++nb_supp;
      continue;
    }
    // Guards the index in nv_num(k): with 10 entries, 0 and 11 stop the run while 10 is accepted.
    if (k < 1 || k > nv_num.Taille())
    {
      if (fr)
        std::cout << "\n erreur dans la mise a jour d'une reference , le numero " << k
                  << " de la liste "
                  << (noeud ? " n'appartient pas a l'intervalle des noeuds disponibles [1,"
                            : " n'appartient pas a l'intervalle des elements disponibles [1,");
      else
        std::cout << "\n error during the update of a reference, the number  " << k
                  << " in the list "
                  << (noeud ? " does not belong to the range of existing nodes [1,"
                            : " does not belong to the range of existing elements [1,");
      std::cout << nv_num.Taille() << "] ";
      ref.Affiche();
      Sortie(1);
    }
    t(j) = nv_num(k);
  }
  return nb_supp;
}

namespace {
// Warning for a mesh that is not in the table; true when the update can go on.
bool MaillageConnu(int num_mail, int nb_maillages, bool noeud)
{
  // The bound is the size of the table, so a mesh that exists but lies beyond the last one holding
  // references also gets the warning.
  if (num_mail >= 1 && num_mail <= nb_maillages) return true;
  const bool fr = ParaGlob::Francais();
  if (fr)
    std::cout << (noeud ? "\n **** bizarre on demande de changer la numerotation de noeuds de reference pour le"
                        : "\n **** bizarre on demande de changer la numerotation d'element de reference pour le")
              << " maillage numero: " << num_mail
              << " qui soit n'existe pas ou soit n'a pas de reference !! ";
  else
    std::cout << (noeud ? "\n **** strange, we try to change the numerotation of nodes belonging to a reference  of a  "
                        : "\n **** strange, we try to change the numerotation of elements belonging to a reference  of a  ")
              << " mesh number : " << num_mail
              << " which does not exist or does not contain any reference !! ";
  std::cout << std::endl;
  return false;  // nothing to update: a mesh without references keeps none
}

// Keeps the entries of the tables whose first table does not hold -100.
void Resserre(Tableau<int>* const* tabs, int nb)
{
  // Works in place because m never exceeds i, so no unread entry is overwritten. The tables must
  // all have the length of the first. With (4, -100, 7) and (1, 2, 3) the result is (4, 7) and (1,
  // 3): values that belong together stay at the same index.
  Tableau<int>& t0 = *tabs[0];
  int m = 0;
  for (int i = 1; i <= t0.Taille(); ++i)
    if (t0(i) != -100)
    {
      ++m;
      for (int k = 0; k < nb; ++k) (*tabs[k])(m) = (*tabs[k])(i);
    }
  for (int k = 0; k < nb; ++k) tabs[k]->Change_taille(m);
}
}  // namespace

// Only kind 1 is treated here. The table is copied, renumbered, compacted if something was
// removed, then written back, so the reference never holds the -100 marks. A reference that loses
// all its nodes stays registered with no entry.
void LesReferences::Mise_a_jour_ref_noeud(Tableau<int>& nv_num, int num_mail, Tableau<bool>& supp)
{
  if (!MaillageConnu(num_mail, maps_par_maillage.Taille(), true)) return;
  for (auto& e : maps_par_maillage(num_mail))
  {
    if (e.second->Indic() != 1) continue;
    ReferenceNE& ref = static_cast<ReferenceNE&>(*e.second);
    Tableau<int> t = ref.Tab_num();
    if (Renumerote(t, nv_num, &supp, ref, true) != 0)
    {
      Tableau<int>* tabs[1] = {&t};
      Resserre(tabs, 1);
    }
    ref.Change_tab_num(t);
    // Two old numbers may now share a new one: (3, 8) with both mapped to 3 would hold 3 twice.
    ref.Supprime_doublons_internes();
  }
}

// With a null supp no entry is marked, so there is nothing to compact; a reference can only get
// shorter here through duplicates.
void LesReferences::Mise_a_jour_ref_noeud(Tableau<int>& nv_num, int num_mail)
{
  if (!MaillageConnu(num_mail, maps_par_maillage.Taille(), true)) return;
  for (auto& e : maps_par_maillage(num_mail))
  {
    if (e.second->Indic() != 1) continue;
    ReferenceNE& ref = static_cast<ReferenceNE&>(*e.second);
    Tableau<int> t = ref.Tab_num();
    Renumerote(t, nv_num, nullptr, ref, true);
    ref.Change_tab_num(t);
    ref.Supprime_doublons_internes();
  }
}

// Only the element table is renumbered. The tables beside it (Tab_FA, Tab_Pti) keep their values
// but lose the same rows, because entry i of each belongs to the same item. References of kind 1
// match no branch and stay as they are.
void LesReferences::Mise_a_jour_ref_element(Tableau<int>& nv_num, int num_mail, Tableau<bool>& supp)
{
  if (!MaillageConnu(num_mail, maps_par_maillage.Taille(), false)) return;
  for (auto& e : maps_par_maillage(num_mail))
  {
    const int k = e.second->Indic();
    if (k == 2)
    {
      ReferenceNE& ref = static_cast<ReferenceNE&>(*e.second);
      Tableau<int> t = ref.Tab_num();
      if (Renumerote(t, nv_num, &supp, ref, false) != 0)
      {
        Tableau<int>* tabs[1] = {&t};
        Resserre(tabs, 1);
      }
      ref.Change_tab_num(t);
      ref.Supprime_doublons_internes();
    }
    else if (k >= 3 && k <= 6)  // kind 5 too: its pairs name elements as well
    {
      ReferenceAF& ref = static_cast<ReferenceAF&>(*e.second);
      Tableau<int> te = ref.Tab_Elem(), tf = ref.Tab_FA();
      if (Renumerote(te, nv_num, &supp, ref, false) != 0)
      {
        // The element table has to come first: Resserre looks for -100 in the first table only.
        Tableau<int>* tabs[2] = {&te, &tf};
        Resserre(tabs, 2);
      }
      ref.Change_tab_num(te, tf);
      ref.Supprime_doublons_internes();
    }
    else if (k == 7 || k == 8)
    {
      ReferencePtiAF& ref = static_cast<ReferencePtiAF&>(*e.second);
      Tableau<int> te = ref.Tab_Elem(), tf = ref.Tab_FA(), tp = ref.Tab_Pti();
      if (Renumerote(te, nv_num, &supp, ref, false) != 0)
      {
        Tableau<int>* tabs[3] = {&te, &tf, &tp};
        Resserre(tabs, 3);
      }
      ref.Change_tab_num(te, tf, tp);
      ref.Supprime_doublons_internes();
    }
  }
}

// The number is tested before the map is consulted, as an index outside the table is not allowed.
// In the messages, pb1 means a mesh number outside the table and pb2 a name absent from that mesh.
void LesReferences::SupprimeReference(const std::string& nom, int num_mail)
{
  const bool fr = ParaGlob::Francais();
  const bool hors = num_mail < 1 || num_mail > maps_par_maillage.Taille();
  if (hors || maps_par_maillage(num_mail).count(nom) == 0)
  {
    if (hors)
      std::cout << (fr ? " \n pb1 la reference de nom " : " \n pb1 the reference with name ");
    else
      std::cout << (fr ? " \n pb2 la reference de nom " : " \n pb2 the reference with name ");
    std::cout << nom << (fr ? " pour le maillage nb= " : " for the mesh number= ") << num_mail
              << (fr ? " n'existe pas !! , on ne peut pas la supprimer "
                     : " does not exist !! , we cannot erase it  ")
              << std::endl;
    if (ParaGlob::NiveauImpression() > 4) std::cout << "\n LesReferences::SupprimeReference(...";
    Sortie(1);
  }
  Carte& c = maps_par_maillage(num_mail);
  const auto it = c.find(nom);
  delete it->second;
  c.erase(it);
  // The erased entry may be the one iterateur_ref stands on. Cancelling makes Reference_suivante
  // return null until Init_et_Premiere is called again, so references cannot be removed in the
  // middle of such a walk.
  maillage_iteration = 0;
}

void LesReferences::Supprime_tour_lesRef_un_maillage(int num_mail, bool decale)
{
  if (maillage_en_cours > num_mail) maillage_en_cours = 1;
  if (num_mail < 1)
  {
    std::cout << "\n erreur, impossible de supprimer les ref du maillage " << num_mail
              << "\n LesReferences::Supprime_tour_lesRef_un_maillage(.." << std::endl;
    Sortie(1);
  }
  const int nb = maps_par_maillage.Taille();
  // A mesh beyond the table has no reference to release and no following map to move down.
  if (num_mail > nb) return;
  maillage_iteration = 0;
  for (auto& e : maps_par_maillage(num_mail)) delete e.second;
  maps_par_maillage(num_mail).clear();
  // Without decale the emptied map keeps its place, so the other meshes keep their numbers.
  if (!decale) return;
  // Each swap brings the next map down and pushes the emptied one up, which needs the ascending
  // order. Removing mesh 1 of 3 moves map 2 to 1, then map 3 to 2; the empty map ends at 3, where
  // Change_taille drops it without losing a reference.
  for (int m = num_mail + 1; m <= nb; ++m)
  {
    maps_par_maillage(m - 1).swap(maps_par_maillage(m));
    // The number stored in each reference has to follow its map, since messages and
    // Ajout_reference rely on Nbmaille().
    for (auto& e : maps_par_maillage(m - 1)) e.second->Change_Nbmaille(m - 1);
  }
  maps_par_maillage.Change_taille(nb - 1);
  --maillage_en_cours;
}

// ------------------------------------------------------------------ restart, display

void LesReferences::Ecriture_base_info(std::ostream& sort, int cas) const
{
  const bool fr = ParaGlob::Francais();
  const int nb = maps_par_maillage.Taille();
  // Each label here is one word without blanks, because Lecture_base_info skips it with a single
  // >> before reading the number. Its text is not compared, so either language can be read back:
  // in "****les_references_du_maillage2_nombre= 5" only the 5 is used.
  sort << (fr ? "\n ****taille_tableau_references= " : "\n ****size_tab_references= ") << nb << " ";
  if (cas != 1) return;
  for (int i = 1; i <= nb; ++i)
  {
    const Carte& c = maps_par_maillage(i);
    sort << (fr ? "\n ****les_references_du_maillage" : "\n ****the_references_of_mesh") << i
         << (fr ? "_nombre= " : "_number= ") << c.size() << "\n";
    for (const auto& e : c)
    {
      // The kind precedes the reference's own record because the reader must create an object of
      // the right class before it can read that record.
      sort << (fr ? "\n type_de_reference= " : "\n type_of_reference= ") << e.second->Indic() << " ";
      e.second->Ecriture_base_info(sort, 1);
    }
  }
}

// With cas 1 the whole registry is replaced; with another value only the header is consumed and
// the registry stays as it was.
void LesReferences::Lecture_base_info(std::istream& ent, int cas)
{
  const bool fr = ParaGlob::Francais();
  std::string mot;
  int nb = -1;
  ent >> mot;
  // Optional block before the usual label: the first getline finishes the line of this word, the
  // next two drop two more lines, and the label is then read again.
  if (mot == "buf0_LesReferences")
  {
    std::string ligne;
    std::getline(ent, ligne);
    std::getline(ent, ligne);
    std::getline(ent, ligne);
    ent >> mot;
  }
  ent >> nb;
  if (cas != 1) return;
  // Checked before Vide(), so an invalid header leaves the present references in place.
  if (!ent || nb < 0)
  {
    std::cout << "\n *** erreur en lecture des references : nombre de maillages invalide " << nb
              << "\n LesReferences::Lecture_base_info(..." << std::endl;
    Sortie(1);
  }
  if (ParaGlob::NiveauImpression() > 5)
    std::cout << (fr ? " == lecture des references \n" : " == reading of the references \n");
  Vide();
  // The number of meshes has no bound: the table grows with the meshes actually read,
  // and whatever was read stays in the registry, which owns it, when a reading fails.
  std::vector<Carte> lues;
  // Swapping moves the maps without copying, from index 0 of the vector to mesh 1 of the table. It
  // is called on failure as well as on success: lues holds plain pointers, which would leak if the
  // vector were destroyed with them.
  const auto installe = [&]() {
    maps_par_maillage.Change_taille(static_cast<int>(lues.size()));
    for (std::size_t k = 0; k < lues.size(); ++k)
      maps_par_maillage(static_cast<int>(k) + 1).swap(lues[k]);
  };
  try
  {
    for (int k = 1; k <= nb; ++k)
    {
      // carte is taken anew at each turn because emplace_back may move the vector's elements and
      // invalidate an earlier reference.
      lues.emplace_back();
      Carte& carte = lues.back();
      int nb_ref = -1;
      ent >> mot >> nb_ref;
      if (!ent || nb_ref < 0)
      {
        std::cout << "\n *** erreur en lecture des references : nombre de references invalide "
                  << nb_ref << "\n LesReferences::Lecture_base_info(..." << std::endl;
        Sortie(1);
      }
      for (int r = 1; r <= nb_ref; ++r)
      {
        int indic = 0;
        ent >> mot >> indic;
        // The unique_ptr releases the object if its own reading throws before a map owns it. The
        // map it goes into is given by the position k in the record, not by the -10 passed here.
        std::unique_ptr<Reference> ref(NouvelleReference(indic, -10));
        if (ref == nullptr)
        {
          std::cout << (fr ? "\nErreur : valeur incorrecte du type de reference indic =  "
                           : "\nError : incorrect value of the type of reference indic =  ")
                    << indic << "\n"
                    << "LesReferences::Lecture_base_info(...";
          Sortie(1);
        }
        ref->Lecture_base_info(ent, 1);
        // A name repeated within one mesh keeps the last reference read; for a new name the entry
        // is null and delete does nothing. release() comes last, once the entry that takes
        // ownership exists.
        Reference*& place = carte[ref->Nom()];
        delete place;
        place = ref.release();
      }
    }
  }
  catch (...)
  {
    installe();
    RelanceSiSortie();
    throw;
  }
  installe();
}

// Each mesh gets its heading even when its map is empty, so the order of the headings gives the
// mesh numbers.
void LesReferences::Affiche(int flag) const
{
  const bool fr = ParaGlob::Francais();
  for (int m = 1; m <= maps_par_maillage.Taille(); ++m)
  {
    std::cout << (fr ? " \n ------- affichage des listes de references ------- \n "
                     : " \n ------- display of the lists of references ------- \n ");
    for (const auto& e : maps_par_maillage(m))
    {
      if (flag != 0)
        std::cout << " " << e.first;
      else
        e.second->Affiche();
    }
    std::cout << std::endl;
  }
}

// Only flag 1 gives the names here: Affiche(3, 2) shows the references of kind 3 in full, whereas
// any nonzero flag of the other overload gives names.
void LesReferences::Affiche(int type, int flag) const
{
  const bool fr = ParaGlob::Francais();
  for (int m = 1; m <= maps_par_maillage.Taille(); ++m)
  {
    std::cout << (fr ? " \n ------- affichage references ------- \n "
                     : " \n ------- display references ------- \n ");
    for (const auto& e : maps_par_maillage(m))
    {
      if (e.second->Indic() != type) continue;
      if (flag == 1)
        std::cout << " " << e.first;
      else
        e.second->Affiche();
    }
    std::cout << std::endl;
  }
}

// The examples are real objects that end up registered in mesh maillage_en_cours, so they replace
// and release a reference of the same name there.
void LesReferences::Info_commande_lesRef(int nb_noeud, int nb_element, UtilLecture* entree, int cas)
{
  if (maps_par_maillage.Taille() < maillage_en_cours) maps_par_maillage.Change_taille(maillage_en_cours);
  if (cas == 1)
  {
    ReferenceNE* ref = new ReferenceNE("N_exemple_ref_NE", maillage_en_cours, 1);
    ref->Info_commande_Ref(nb_noeud, entree, 1);
    Ajout_reference(ref);
    return;
  }
  if (cas == 2)
  {
    for (int k = 1; k <= 8; ++k)
    {
      Reference* ref = NouvelleReference(k, maillage_en_cours);
      // Kind 1 alone takes the node count; the entries of the other kinds, 5 included, name
      // elements. After the loop the reference of kind 8 is the one left registered.
      ref->Info_commande_Ref(k == 1 ? nb_noeud : nb_element, entree, 2);
      Ajout_reference(ref);  // all share the name "aucun nom": each replaces the previous
    }
    return;
  }
  std::cout << (ParaGlob::Francais() ? "\nErreur : valeur incorrecte du cas =  "
                                     : "\nError : incorrect value for the case  =  ")
            << cas << "\n"
            << "LesReferences::Info_commande_lesRef...";
  Sortie(1);
}
