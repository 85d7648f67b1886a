#ifndef LESREFERENCES_H
#define LESREFERENCES_H

// Registry of the references of every mesh, by mesh number and name. The maps own their
// references; they are walked in byte-wise order of the names.

#include <iosfwd>
#include <map>
#include <string>

#include "containers/Tableau.h"

class MotCle;
class Reference;
class UtilLecture;

class LesReferences
{
 public:
  using Carte = std::map<std::string, Reference*>;

  LesReferences();
  // Releases every reference.
  ~LesReferences();
  LesReferences(const LesReferences&) = delete;
  LesReferences& operator=(const LesReferences&) = delete;

  // Mesh whose references are read next.
  void NbMaille(int n) { maillage_en_cours = n; }
  // Kind imposed on the references read next ("rien_actuellement": first letter).
  void Indic(const std::string& type);
  // Borrows the mesh collection's map of mesh names (must outlive the registry's use).
  void MiseAJourMap(std::map<std::string, int>& noms) { carte_noms_maillages = &noms; }

  // Reads references until a record holding a section keyword.
  void Lecture(UtilLecture& entreePrinc);
  // Reads one reference into ref_en_cours; false at a section keyword.
  bool LectureReference(UtilLecture& entreePrinc);
  // Registers a reference (ownership taken); one of the same name in that mesh is released.
  void Ajout_reference(Reference* ref);

  bool Existe(const std::string& nom, int num_mail) const;
  bool Existe(const std::string& nom, const std::string* nom_mail) const;
  // The reference (owned by the registry, valid until it is removed); stops when absent.
  const Reference& Trouve(const std::string& nom, int num_mail) const;
  const Reference& Trouve(const std::string& nom, const std::string* nom_mail) const;
  Reference& Trouve_interne(const std::string& nom, int num_mail);
  Reference& Trouve_interne(const std::string& nom, const std::string* nom_mail);
  // The reference (owned by the registry), null when it or the mesh named does not exist;
  // prints nothing, so that a reader can refuse it with its own place.
  const Reference* Cherche_ref(const std::string& nom, const std::string* nom_mail) const;
  // Whether a reference named by a list of the command file must hold something: set once
  // the registry holds the references of the model read (by the project), so that a load,
  // a support or any other list item on an empty reference is refused at its reading.
  void Refuse_references_vides(bool oui) { refuse_vides = oui; }
  // Whether ref, named by a list, is refused for being empty.
  bool Vide_refusee(const Reference& ref) const;
  // Whether a mesh of that name exists.
  bool Existe_maillage(const std::string& nom_mail) const
  {
    return carte_noms_maillages != nullptr && carte_noms_maillages->count(nom_mail) != 0;
  }

  // Iteration over all references: meshes by number, names in order; null at the end.
  const Reference* Init_et_Premiere();
  const Reference* Reference_suivante();

  // Writes the .lis file nom + ".lis" of one mesh.
  void Affiche_dans_lis(const std::string& nom, int num_mail) const;

  // Updates after renumbering (and removal) of nodes or elements of a mesh.
  void Mise_a_jour_ref_noeud(Tableau<int>& nv_num, int num_mail, Tableau<bool>& supp);
  void Mise_a_jour_ref_noeud(Tableau<int>& nv_num, int num_mail);
  void Mise_a_jour_ref_element(Tableau<int>& nv_num, int num_mail, Tableau<bool>& supp);
  // Removes one reference; stops when it does not exist.
  void SupprimeReference(const std::string& nom, int num_mail);
  // Removes every reference of a mesh; with decale the following meshes move down one.
  void Supprime_tour_lesRef_un_maillage(int num_mail, bool decale);

  // Restart record (cas 1: everything; other cases: the header only).
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  void Lecture_base_info(std::istream& ent, int cas);
  // Display of every reference (flag not 0: names only).
  void Affiche(int flag = 0) const;
  // Display of the references of one kind (flag 1: names only).
  void Affiche(int type, int flag) const;
  // Examples written into the command file being built.
  void Info_commande_lesRef(int nb_noeud, int nb_element, UtilLecture* entree, int cas);

  // Number of meshes of the table.
  int NbMaillages() const { return maps_par_maillage.Taille(); }
  // Section keywords that end a list of references (built on first use).
  static MotCle& motCle();

 private:
  int maillage_en_cours;                               // mesh being read
  int type_en_cours;                                   // imposed kind, 0: first letter
  Reference* ref_en_cours;                             // reference being read; owned until registered
  Tableau<Carte> maps_par_maillage;                    // one map per mesh (owns its references)
  std::map<std::string, int>* carte_noms_maillages;    // borrowed, may be null
  Carte::iterator iterateur_ref;                       // position of the iteration
  int maillage_iteration;                              // mesh of the iteration, 0: none
  bool refuse_vides = false;                           // see Refuse_references_vides

  // Mesh number of a mesh name (null: mesh 1, with a warning when several meshes exist).
  int NumMaillage(const std::string& nom, const std::string* nom_mail, const char* methode) const;
  // Entry of the reference, null when absent.
  Reference* Cherche(const std::string& nom, int num_mail) const;
  // Releases every reference and empties the table.
  void Vide();
  // Renumbers the element numbers of one table; returns the number of removed entries
  // (marked -100).
  int Renumerote(Tableau<int>& t, const Tableau<int>& nv_num, const Tableau<bool>* supp,
                 const Reference& ref, bool noeud);
};

#endif
