#ifndef PTORSEURPONCT_H
#define PTORSEURPONCT_H

// Point torsor load: a resultant Re and a moment Mo about a centre C, carried by the
// nodes of a node reference as point forces. Re, Mo and C are fixed vectors or the values
// of multi-variable functions; C may also be the position of a node or the centre of
// gravity of a group of nodes. The spreading keeps Re exactly and gives the moment by
// forces of zero sum turning about the axis of the remaining moment; it needs a
// three-dimensional space.
//
// Functions and nodes are borrowed: the function registry and the meshes own them; the
// node pointers go stale when the meshes change their nodes (bind them again then).

#include <iosfwd>
#include <list>
#include <string>

#include "blocks/Bloc.h"
#include "containers/Basiques.h"
#include "containers/Tableau.h"
#include "enums/Enum_dure.h"
#include "geometry/Coordonnee.h"

class Fonction_nD;
class LesFonctions_nD;
class LesMaillages;
class Noeud;
class UtilLecture;

class PTorseurPonct : public BlocGen
{
 public:
  // Zero torsor about the origin (fixed centre), no reference, no function.
  PTorseurPonct();
  PTorseurPonct(const PTorseurPonct& a) = default;
  PTorseurPonct& operator=(const PTorseurPonct& a) = default;

  // Reads ‹reference› TORSEUR_PONCT Re= … Mo= … centre_= … [Fonction_nD_Poids: f] from the
  // current record. A number mistyped is a reading error.
  void Lecture(UtilLecture& entreePrinc);
  // Binds the named functions (an unknown name stops the run); false when a centre
  // function is given for a centre that is a node or a group of nodes.
  bool Mise_en_place_des_fonction_nD(const LesFonctions_nD& lesFonctions);
  // (mesh name, reference name) of a centre of gravity of a group of nodes.
  Deux_String Nom_Ref_pour_Ce() const { return Deux_String(nom_mail_ref_pour_Ce, nom_ref_pour_Ce); }
  // Kind of centre: 1 fixed point, 2 function, 3 node, 4 centre of gravity of nodes.
  int Type_centre() const { return type_centre; }
  // The nodes defining the centre, in order: one node makes a node centre, several a
  // centre of gravity; false after a message when the centre is a function.
  bool Def_tab_noeud_pour_centre(const std::list<const Noeud*>& liste);
  // For a node centre read by number: finds the node (in the named mesh, or mesh 1) and
  // hands it to Def_tab_noeud_pour_centre. An unknown mesh or a number outside the
  // mesh's nodes stops the run with a message. Nothing to do for other kinds.
  bool Mise_en_place_noeud_centre(const LesMaillages& lesMail);

  // The centre at the current state (valid until the next call).
  const Coordonnee& Centre();
  // The resultant and the moment, a function of the position being evaluated at M
  // (valid until the next call).
  const Coordonnee& Resultante(const Coordonnee& M);
  const Coordonnee& Moment(const Coordonnee& M);
  // One force per position of tab_P, same order, whose sum is Re and whose moment about
  // C is Mo (when the nodes allow it); a moment that cannot be carried stops the run.
  // tab_P0, the initial positions of the same nodes (tab_P when null), tells whether they
  // lie on one line: then a moment along it is refused when it is there on the initial
  // positions (and the initial centre), and the part along the current line that their
  // motion adds is left out, with a warning once it passes 1e-3 of the torsor's scale; the
  // warning gives the moment and the scale of the load applied, times facteur (the load
  // factor of the increment, which the forces are multiplied by afterwards).
  void Force(const Tableau<Coordonnee>& tab_P, Tableau<Coordonnee>& tab_F,
             const Tableau<Coordonnee>* tab_P0 = nullptr, double facteur = 1.);

  // The names of the functions of the torsor, in the order Re, Mo, centre, weights, each
  // with its keyword; empty names for fixed values.
  Tableau<Deux_String> Noms_fonctions() const;
  // Checks at reading, on the initial positions P0 of the loaded nodes: in axisymmetry a
  // fixed component the model cannot carry (Re along z, Mo along x or y); with a fixed Re,
  // Mo and centre, a moment the nodes cannot carry; a centre node, or a centre reference,
  // that does not exist in its mesh (or a centre reference that is empty or not of nodes).
  // The centre node or group is taken on the initial shape. The text of the refusal (after
  // the reference's name), empty when none.
  std::string Refus_a_la_lecture(const Tableau<Coordonnee>& P0, const LesMaillages& lesMail,
                                 const class LesReferences& lesRef, const LesFonctions_nD& lesFonctions) const;

  // Command template: console menus building one record " TORSEUR_PONCT Re= ... Mo= ...
  // centre_= ..." written to the command file being built; false, with nothing written,
  // when the user stops a menu (or the input ends before the record is complete).
  bool Info_commande_Charges(bool plusieurs_maillages, UtilLecture& entreePrinc);
  // The same dialogue writing the record on sort (only when it is complete).
  bool Info_commande_Charges(bool plusieurs_maillages, std::ostream& sort);

  // Prints the torsor on standard output.
  void Affiche() const;

  // Every field but the work tables; borrowed pointers by identity.
  bool operator==(const PTorseurPonct& a) const;
  bool operator!=(const PTorseurPonct& a) const { return !(*this == a); }

  // Restart form, words separated by blanks, "_" for an empty name; it carries the fixed
  // centre and the time of a node or group centre. Functions and nodes are bound again
  // after reading.
  friend std::ostream& operator<<(std::ostream& sort, const PTorseurPonct& a);
  friend std::istream& operator>>(std::istream& ent, PTorseurPonct& a);

 private:
  // Values of f (a function of global variables or of the position M only) into V;
  // quoi names the quantity in the messages.
  void Evalue(Fonction_nD* f, const Coordonnee& M, Coordonnee& V, const char* quoi, const char* permis);
  // The forces of Force for the centre C and the current Re and Mo; false, with the
  // message in raison, when the moment cannot be carried.
  bool Repartit(const Tableau<Coordonnee>& tab_P, const Coordonnee& C, Tableau<Coordonnee>& tab_F,
                std::string& raison, const Tableau<Coordonnee>* tab_P0 = nullptr, double facteur = 1.);
  // The centre on the initial positions of its node or group (the centre itself else).
  Coordonnee Centre_initial() const;

  Coordonnee Re;                         // resultant
  std::string nom_fnD_Re;                // function giving Re, empty for a fixed value
  Fonction_nD* fnD_Re;                   // that function once bound (borrowed)
  Coordonnee Mo;                         // moment about the centre
  std::string nom_fnD_Mo;                // function giving Mo
  Fonction_nD* fnD_Mo;                   // (borrowed)
  Coordonnee Ce;                         // the centre
  Fonction_nD* fnD_Ce;                   // function giving C (borrowed)
  std::string nom_fnD_Ce;                // its name
  const Noeud* noeud_Ce;                 // centre node (borrowed)
  int num_noeud;                         // number of the centre node as read
  Enum_dure temps_Ce;                    // time of the centre node or group
  std::string nom_ref_pour_Ce;           // reference whose centre of gravity is C
  std::string nom_mail_ref_pour_Ce;      // mesh of the centre node or reference, empty for none
  Tableau<const Noeud*> tab_noeud_Ce;    // nodes of the centre group (borrowed)
  int type_centre;                       // 1 fixed, 2 function, 3 node, 4 group
  std::string nom_fnD_poids;             // function of the node weights, empty for equal weights
  Fonction_nD* fnD_poids;                // (borrowed)
  Tableau<double> tab_poids;             // work: weight of each loaded node
  Tableau<Coordonnee> tab_vect;          // work: moment direction of each loaded node
  bool averti_ligne = false;             // the warning on the moment left out is given
};

#endif
