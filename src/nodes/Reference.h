#ifndef REFERENCE_H
#define REFERENCE_H

// Named set of entities of one mesh (nodes, elements, faces, edges, nodes of elements,
// integration points). Kinds: 1 nodes, 2 elements, 3 faces, 4 edges, 5 nodes of
// elements, 6 integration points of elements, 7 of element faces, 8 of element edges.

#include <iosfwd>
#include <string>
#include <vector>

class MotCle;
template <class T> class Tableau;
class UtilLecture;

class Reference
{
 public:
  // Name nom, mesh 0, kind 0.
  explicit Reference(const std::string& nom = "aucun nom");
  // Name "aucun nom".
  Reference(int nbmaille, int indic);
  Reference(const std::string& nom, int nbmaille, int indic);
  Reference(const Reference&) = default;
  virtual ~Reference() = default;

  // New copy of the same class, owned by the caller.
  virtual Reference* Nevez_Ref_copie() const = 0;
  // Copies kind, mesh number and name.
  virtual Reference& operator=(const Reference& ref);
  // Removes repeated entries (the last occurrence of each is kept).
  virtual void Supprime_doublons_internes() = 0;
  // Display on standard output (the base prints the common fields).
  virtual void Affiche() const;
  // The .lis record.
  virtual void Affiche_dans_lis(std::ostream& sort) const = 0;
  // Reads the reference from the current record; false when none was read.
  virtual bool LectureReference(UtilLecture& entreePrinc) = 0;
  // Example written into the command file being built.
  virtual void Info_commande_Ref(int nb, UtilLecture* entreePrinc, int cas) = 0;
  // Restart record (cas 1 only).
  virtual void Lecture_base_info(std::istream& ent, int cas) = 0;
  virtual void Ecriture_base_info(std::ostream& sort, int cas) const = 0;
  // Number of entries (nodes, elements, faces or edges, points): 0 for an empty reference.
  virtual int Nb_entrees() const = 0;

  std::string Nom() const { return nom_reference; }
  int Indic() const { return indic_reference; }
  int Nbmaille() const { return num_maillage_ref; }
  void Change_nom(const std::string& nom) { nom_reference = nom; }
  void Change_Nbmaille(int n) { num_maillage_ref = n; }

  // Name, blank, mesh number, blank.
  void Ecrit_int_base_info(std::ostream& sort) const;
  // Reads them back; a failed read stops the run.
  void Lect_int_base_info(std::istream& ent);

  // Section keywords that end a list of references (built on first use, never destroyed).
  static MotCle& motCle();
  // The kind of a reference in words, for messages ("de noeuds", "of nodes"...), in the
  // language of the run; "" for an unknown kind.
  static const char* Genre_en_clair(int indic);

 protected:
  std::string nom_reference;  // name; its first letter gives the kind in text files
  int num_maillage_ref;       // mesh number
  int indic_reference;        // kind

  // Reads the name and the items of `par_item` numbers that follow it, over as many
  // records as needed, into `valeurs` (truncated toward zero). False when a section
  // keyword was met before any item. A last item left incomplete, a word that is not a
  // number among the numbers, or a number that cannot be (below 1, beyond an int) is a
  // reading error naming the reference. `message` labels a reading error.
  bool LectureItems(UtilLecture& entreePrinc, int par_item, std::vector<int>& valeurs,
                    const char* message_fr, const char* message_en);
  // Reading error of the list of numbers: the reference, the reason and the record, then
  // the reader's state after `message`, and ErrNouvelleDonnee(-1).
  [[noreturn]] void ErreurLectureItems(UtilLecture& entreePrinc, const std::string& raison,
                                       const char* message) const;
  // Stops the run after the message of an assignment from a reference of another class.
  [[noreturn]] static void ErreurAffectation(const char* ligne1, const char* ligne2);
  // Message of an empty reference that the .lis writer skips.
  void AvertissementVide() const;
  // Keeps the last occurrence of each item (entry i of every table), in order of
  // position; `libelles` names the parts in the message printed for each dropped item.
  void SupprimeDoublonsTables(Tableau<int>* const* tabs, int nb, const char* const* libelles);
  // .lis record: the name in 6 characters, then the items, 20 to a line.
  void EcritLis(std::ostream& sort, const Tableau<int>* const* tabs, int nb) const;
  // Restart record of the items: label, count, then each part followed by two blanks.
  void EcritItems(std::ostream& sort, const char* label, const Tableau<int>* const* tabs,
                  int nb) const;
  // Reads that record back; the items are read before the tables are sized, and a count
  // or a number that cannot be (below 1), or a failed read, stops the run.
  void LitItems(std::istream& ent, Tableau<int>* const* tabs, int nb);
  // Reads a table of numbers in the counted text form, with the same checks.
  void LitNumeros(std::istream& ent, Tableau<int>& tab);
  // Stops the run after the message of a restart record that cannot be read.
  [[noreturn]] void ErreurLectureBaseInfo(const std::string& raison) const;
};

#endif
