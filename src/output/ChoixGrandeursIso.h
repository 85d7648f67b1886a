#ifndef CHOIXGRANDEURSISO_H
#define CHOIXGRANDEURSISO_H

// The parts of the iso-value orders (Gmsh, GiD) that choose the quantities of a mesh: the
// answers of the console dialogues, the dialogues of the quantities at the integration
// points and of the typed quantities at the nodes, the default choices, the sorting of the
// chosen dofs with their variation flags and the removal of a quantity chosen in two lists.

#include <algorithm>
#include <functional>
#include <string>

#include "containers/List_io.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/EnumTypeGrandeur.h"
#include "quantities/TypeQuelconque.h"

class LesMaillages;

class ChoixGrandeursIso
{
 public:
  // Texts of a dialogue of typed quantities of one mesh. tete opens each round, disponibles
  // follows "Maillage nb: m", invite lists the answers, erreur is printed on a failure.
  // efface: the answers "ef" (clear the list) and "de" (the defaults) are offered.
  // trie_a_chaque_reponse: the chosen list is sorted after each answer, not only at the end.
  struct Dialogue
  {
    const char* tete;
    const char* disponibles;
    const char* invite;
    const char* erreur;
    bool efface;
    bool trie_a_chaque_reponse;
  };
  // The dialogues of the tensorial quantities at the points and of the evolved quantities at
  // the nodes, shared by the orders; the particular quantities differ by their invite.
  static const Dialogue kTensoriellesPtInteg;
  static const Dialogue kEvolueesNoeud;
  static Dialogue ParticulieresPtInteg(const char* invite);
  // Request of a new answer, and the way out, that end the messages of a failure.
  static const char* const kRedonnez;
  static const char* const kFinProg;

  // Answer of a dialogue: an empty line, or the end of the input, gives the end word "f";
  // with arret, "fin_prog" stops the run.
  static std::string Reponse(bool arret = true);
  // "0", "f" or "fin".
  static bool MotFin(const std::string& r);
  // Handler of a caught failure: the stops pass on; the message is printed; true when the
  // input is over.
  static bool Rattrape(const std::string& message);
  // The quantity is a vector whose components are dofs of one family.
  static bool EstVecteur(EnumTypeGrandeur t);
  // False for a component of the stresses, strains or strain rates (SIG33, EPS13 ...) that a
  // space of dimension dim does not have; true for any other dof.
  static bool ComposanteDeLaDimension(const Ddl_enum_etendu& d, int dim);

  template <class T>
  static bool Contient(const List_io<T>& li, const T& x)
  {
    return std::find(li.begin(), li.end(), x) != li.end();
  }
  template <class T>
  static void TrieUnique(List_io<T>& li)
  {
    li.sort();
    li.unique();
  }
  // The typed quantity of identifier id in li, or null.
  static const TypeQuelconque* Cherche(const List_io<TypeQuelconque>& li, const TypeQuelconque_enum_etendu& id);
  // The full names of li, each followed by a blank.
  static void AfficheNoms(const List_io<TypeQuelconque>& li);

  // Sorts the chosen dofs and removes repeats, each flag staying with its dof; a dof met
  // twice keeps the flag recorded last. A missing flag counts as false.
  static void TrieAvecDrapeaux(List_io<Ddl_enum_etendu>& li, List_io<bool>& var);
  // A quantity chosen in two lists of one mesh would be two containers at the nodes: it is
  // kept in one, with a message. The typed lists and the lists of extended dofs and of dofs
  // at the points are sorted; the dofs at the nodes with their flags when var is given.
  static void RetireDoublons(List_io<TypeQuelconque>& evoluee_pti, List_io<TypeQuelconque>& particulier_pti,
                             List_io<TypeQuelconque>& evoluee_noeud, List_io<Ddl_enum_etendu>& ddl_noeud,
                             List_io<bool>* var, List_io<Ddl_enum_etendu>& ddl_etendu,
                             List_io<Ddl_enum_etendu>& ddl_pti);

  // The dofs of mesh m available, then those chosen when there are some.
  static void AfficheDdl(int m, const List_io<Ddl_enum_etendu>& dispo, const List_io<Ddl_enum_etendu>& retenu);
  // The menu of the dofs at the nodes of mesh m: the lists, the invite line, the answers.
  static void MenuDdlNoeud(int m, const List_io<Ddl_enum_etendu>& dispo, const List_io<Ddl_enum_etendu>& retenu,
                           const char* invite);
  // "1" (the quantity only) or "2" (its components) for a vector quantity; the end of the
  // input gives the quantity only.
  static std::string QuestionScalaire();
  // New entries for the dof d of an available list: itself, or its components when asked
  // (demander) for a vector kind.
  static List_io<Ddl_enum_etendu> Entrees(const Ddl_enum_etendu& d, bool demander);
  // Console choice of the extended dofs at the nodes of mesh m among dispo; each answer
  // hands the entries it adds to nouveaux; efface is called when the list is cleared.
  static void DdlEtendusNoeud(int m, const List_io<Ddl_enum_etendu>& dispo, List_io<Ddl_enum_etendu>& retenu,
                              const std::function<void(const List_io<Ddl_enum_etendu>&)>& nouveaux,
                              const std::function<void()>& efface);
  // Console choice of the scalar quantities at the points of mesh m among dispo.
  static void DdlPtInteg(int m, const List_io<Ddl_enum_etendu>& dispo, List_io<Ddl_enum_etendu>& retenu);
  // Console choice of the typed quantities of mesh m among dispo and the global quantities
  // (offered where dispo lacks them, filled over the calculation); a global quantity chosen
  // also goes to globales_retenues when given. defauts fills the defaults of the mesh.
  static void Grandeurs(const Dialogue& d, int m, const List_io<TypeQuelconque>& dispo,
                        const List_io<TypeQuelconque>& globales, List_io<TypeQuelconque>& retenu,
                        List_io<TypeQuelconque>* globales_retenues, const std::function<void()>& defauts);
  // Default evolved quantities of mesh m at the nodes (noeud) or at the points, appended to
  // retenu when available in dispo and not chosen yet; none for a mesh without elements.
  static void Defauts_evoluees(LesMaillages* lesMail, int m, bool noeud, const List_io<TypeQuelconque>& dispo,
                               List_io<TypeQuelconque>& retenu);
};

#endif
