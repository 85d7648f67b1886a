#ifndef FONCTION_ND_H
#define FONCTION_ND_H

// Abstract base of the multi-variable functions: a named function of named arguments
// that returns a vector of reals.
//
// An argument is an enumerated global quantity (Enum_GrandeurGlobale), a global quantity
// registered by name in ParaGlob, or a local argument supplied by the caller. A kind
// computes from the local arguments in declaration order (repetitions kept), then the
// enumerated globals, then the named globals. The base classifies the local arguments
// (extended degrees of freedom, coordinate and tensor components, generic quantities)
// and keeps the index tables that flatten typed values into reals at evaluation time.
//
// A function named "_" is defined in place by its user and owned by it; a named one is
// owned by the registry LesFonctions_nD. Evaluation writes the object's work arrays:
// one object is never evaluated by two callers at once.

#include <iosfwd>
#include <list>
#include <string>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/EnumFonction_nD.h"
#include "enums/Enum_GrandeurGlobale.h"
#include "enums/Enum_IO_XML.h"
#include "quantities/TypeQuelconque.h"

class Coordonnee;
class Courbe1D;
class Ddl_etendu;
class TenseurBB;
class UtilLecture;

class Fonction_nD
{
 public:
  // ------------------------------------------------------------ construction
  // Empty tables, absolue 0, no dependence, print level 0.
  Fonction_nD(std::string nom, EnumFonction_nD type);
  // The given local arguments, classified and indexed.
  Fonction_nD(const Tableau<std::string>& nom_variables, std::string nom, EnumFonction_nD type);
  // The three tables taken as they are (no classification), then indexed.
  Fonction_nD(std::string nom, const Tableau<std::string>& nom_variables,
              const Tableau<Enum_GrandeurGlobale>& enu_variables_globale,
              const Tableau<std::string>& nom_variables_globales, EnumFonction_nD type);
  // Copies every field and rebuilds the derived tables into this object's own lists.
  Fonction_nD(const Fonction_nD& a);
  Fonction_nD(Fonction_nD&&) = delete;
  Fonction_nD& operator=(Fonction_nD&&) = delete;
  virtual ~Fonction_nD();

  // ------------------------------------------------------------ virtual operations
  // Assignment from a function of the same kind (another kind stops the run).
  virtual Fonction_nD& operator=(const Fonction_nD& a) = 0;
  // Display on standard output.
  virtual void Affiche(int niveau = 0) const = 0;
  // Whether the function holds everything it needs to be evaluated.
  virtual bool Complet_Fonction(bool affichage = true) const = 0;
  // Local arguments + enumerated + named global variables.
  virtual int NbVariable() const;
  // Local arguments, repetitions counted.
  virtual int NbVariable_locale() const { return nom_variables.Taille(); }
  // Enumerated + named global variables.
  virtual int NbVariable_globale() const;
  // Number of values returned.
  virtual int NbComposante() const = 0;
  // The kind's reader of the command file; a name read from the record when nom is empty.
  virtual void LectDonnParticulieres_Fonction_nD(const std::string& nom, UtilLecture* entreePrinc) = 0;
  // Moves local names that have become global quantities; true when any moved.
  virtual bool Mise_a_jour_variables_globales() = 0;
  // Whether the function still needs other functions or curves to be linked; base: false.
  virtual bool DependAutreFoncCourbes() const { return false; }
  // Names of the curves to link; base: the list emptied.
  virtual std::list<std::string>& ListDependanceCourbes(std::list<std::string>& lico) const;
  // Names of the functions to link; base: the list emptied.
  virtual std::list<std::string>& ListDependanceFonctions(std::list<std::string>& lif) const;
  // Links the functions and curves found under those names; base: nothing.
  virtual void Lien_entre_fonc_courbe(std::list<Fonction_nD*>& liptfonc, std::list<Courbe1D*>& liptco);
  // Writes the kind's commented template into the command file being built.
  virtual void Info_commande_Fonctions_nD(UtilLecture& entreePrinc) = 0;
  // Check and diagnostic print after an evaluation: xi (null when no local argument)
  // must hold one value per local argument, else ErrCalculFct_nD; prints from niveau 4.
  virtual void Affiche_interne_valeurs_et_arguments(int& decal, const Tableau<double>* xi,
                                                    const Tableau<double>& res, int niveau) const;
  // The kind's computation from the local arguments xi (null when there are none); the
  // result is held by the function and valid until its next evaluation. A failure prints
  // its diagnostics and throws ErrCalculFct_nD.
  virtual Tableau<double>* Valeur_FnD_interne(Tableau<double>* xi) = 0;
  // The same when every argument is global.
  virtual Tableau<double>* Valeur_pour_variables_globales_interne() = 0;
  // Restart record of the kind (cas 1 only).
  virtual void Lecture_base_info(std::istream& ent, int cas) = 0;
  virtual void Ecriture_base_info(std::ostream& sort, int cas) = 0;
  // The kind's part of the XML schema.
  virtual void SchemaXML_Fonctions_nD(std::ostream& sort, Enum_IO_XML enu) = 0;

  // ------------------------------------------------------------ factory
  // New empty function of the kind, named nom; caller-owned. A kind without class stops.
  static Fonction_nD* New_Fonction_nD(const std::string& nom, EnumFonction_nD type);
  // Polymorphic copy; caller-owned.
  static Fonction_nD* New_Fonction_nD(const Fonction_nD& Co);
  // Kinds that exist, in menu order.
  static std::list<EnumFonction_nD> Liste_Fonction_disponible();
  // The record that gives the function's kind type, read up to it, holds nothing more: a
  // word left on it stops the run, naming the word, what it follows (the name nom and the
  // kind, or the kind of a function defined in place when nom is "_"), the file and the line.
  static void Fin_entete(UtilLecture& entreePrinc, const std::string& nom, EnumFonction_nD type);

  // ------------------------------------------------------------ evaluation
  // Every entry returns the function's own result table, valid until its next
  // evaluation; a failure reaches the caller as ErrCalculFct_nD, a requested final stop
  // as ErrSortieFinale.

  // t: one real per local argument, in the order of Nom_variables().
  Tableau<double>* Valeur_FnD_tab_scalaire(Tableau<double>* t);
  // Typed values: scalars in the order of Li_enu_etendu_scalaire(), one coordinate per
  // coordinate family, one tensor per tensor family, one generic quantity per element of
  // Tab_enu_quelconque() with the scalar number to take from each (1 when null).
  Tableau<double>* Val_FnD_Evoluee(Tableau<double>* val_ddl_enum, Tableau<Coordonnee>* coor_ddl_enum,
                                   Tableau<TenseurBB*>* tens_ddl_enum,
                                   Tableau<const TypeQuelconque*>* tqi = nullptr,
                                   Tableau<int>* t_num_ordre = nullptr);
  // The same with the function's own two lists (coordinates and tensors put by the
  // caller into the values of Li_equi_Quel_evolue()).
  Tableau<double>* Valeur_FnD_Evoluee(Tableau<double>* val_ddl_enum, List_io<Ddl_enum_etendu>* li_enu_scal,
                                      List_io<TypeQuelconque>* li_quelc,
                                      Tableau<const TypeQuelconque*>* tqi = nullptr,
                                      Tableau<int>* t_num_ordre = nullptr);
  // A function without local argument.
  Tableau<double>* Valeur_pour_variables_globales();
  // Extended-DOF values and scalar generic quantities; a failure stops the run.
  Tableau<double>* Valeur_FnD(Tableau<Ddl_etendu>* t_ddl, Tableau<const TypeQuelconque*>* t_qi,
                              Tableau<int>* t_num_ordre = nullptr);
  // nb values given explicitly (at most NbVariable(); more stops the run); positions
  // past nb keep the values of the previous call. Returns the first result.
  double Val_avec_nbArgVariable(int nb, const double* valeurs);

  // ------------------------------------------------------------ accessors
  const std::string& NomFonction() const { return nom_ref; }
  EnumFonction_nD Type_Fonction() const { return typeFonction; }
  const Tableau<std::string>& Nom_variables() const { return nom_variables; }
  const Tableau<Enum_GrandeurGlobale>& Enu_variables_globales() const { return enu_variables_globale; }
  const Tableau<std::string>& Nom_variables_globales() const { return nom_variables_globales; }
  const Tableau<Ddl_enum_etendu>& Tab_enu_etendu() const { return tab_enu_etendu; }
  const Tableau<EnumTypeQuelconque>& Tab_enu_quelconque() const { return tab_enu_quelconque; }
  // The scalar extended DOFs the caller supplies, in argument order.
  List_io<Ddl_enum_etendu>& Li_enu_etendu_scalaire() { return li_enu_etendu_scalaire; }
  // One quantity per coordinate or tensor family; callers fill their values.
  List_io<TypeQuelconque>& Li_equi_Quel_evolue() { return li_equi_Quel_evolue; }
  // Dependence on the position: 0 none, -1 position only, n > 0 n components and more.
  int Depend_M() const { return depend_M; }
  int Depend_Mt() const { return depend_Mt; }
  int Depend_M0() const { return depend_M0; }
  bool Depend_temps() const { return depend_temps; }
  // 0 tensors in a local ad hoc base, 1 in the global base.
  int Absolue() const { return absolue; }
  // The function's own print level.
  int Permet_affichage() const { return permet_affichage; }
  // Whether every local argument is an extended DOF or a generic quantity.
  bool Que_var_evoluees() const { return que_var_evoluees; }

 protected:
  // ------------------------------------------------------------ data
  EnumFonction_nD typeFonction;                          // kind
  std::string nom_ref;                                   // name; "_" defined in place
  Tableau<std::string> nom_variables;                    // local arguments, repetitions kept
  Tableau<double> tab_di;                                // local arguments flattened (typed entries)
  Tableau<Enum_GrandeurGlobale> enu_variables_globale;   // enumerated globals, ascending, distinct
  Tableau<std::string> nom_variables_globales;           // named globals, distinct
  Tableau<Ddl_enum_etendu> tab_enu_etendu;               // extended-DOF arguments, argument order
  Tableau<EnumTypeQuelconque> tab_enu_quelconque;        // generic-quantity arguments
  Tableau<int> type_des_variables;                       // per argument: 0 plain, 1 scalar, 2 coordinate, 3 tensor, 4 generic
  List_io<Ddl_enum_etendu> li_enu_etendu_scalaire;       // scalar extended DOFs, argument order
  Tableau<Ddl_enum_etendu> enu_coor_familles;            // first member of each coordinate family
  Tableau<int> num_dans_coor;                            // per extended DOF: component in its coordinate, or 0
  Tableau<Ddl_enum_etendu> enu_tens_familles;            // first member of each tensor family
  int absolue;                                           // 0 ad hoc base, 1 global base
  Tableau<Deuxentiers_enu> indices_tens;                 // per extended DOF: (k,l) in its tensor, or (0,0)
  List_io<TypeQuelconque> li_equi_Quel_evolue;           // one quantity per coordinate or tensor family
  Tableau<List_io<TypeQuelconque>::iterator> it_coor;    // per coordinate family: its quantity (into li_equi_Quel_evolue)
  Tableau<List_io<TypeQuelconque>::iterator> it_tens;    // per tensor family: its quantity (into li_equi_Quel_evolue)
  Tableau<int> posi_ddl_enum;                            // per extended DOF: scalar rank or family index
  Tableau<int> num_var_ddl;                              // per extended DOF: position in nom_variables
  Tableau<int> num_var_quelconque;                       // per generic quantity: position in nom_variables
  Tableau<int> bilan_var_evolue;                         // scalars, coordinate families, tensor families, generic quantities
  bool que_var_evoluees;                                 // no plain argument
  Tableau<double> tab_para;                              // work array of Valeur_FnD
  Tableau<double> val_glob;                              // enumerated then named global values
  int depend_M;                                          // dependence on the current position
  int depend_Mt;                                         // dependence on the position at t
  int depend_M0;                                         // dependence on the initial position
  bool depend_temps;                                     // temps_courant is an argument
  int permet_affichage;                                  // own print level, 0 to 10
  Tableau<double>* tab_var_arg;                          // work array of Val_avec_nbArgVariable (owned), null before its first use

  // ------------------------------------------------------------ services of the kinds
  // True for "un_argument=" and "deb_list_var_".
  static bool Est_relatif_a_lecture_variable(const std::string& mot);
  // Reads the integer that follows the keyword mot_cle on the current record; a missing
  // word or one that is not an integer of the int range prints its message, then
  // MessageBuffer(label), and throws ErrNouvelleDonnee(-1).
  static int Lit_entier(UtilLecture* entreePrinc, const std::string& mot_cle, const std::string& label);
  // Refuses the word mot of the current record, which the kind does not read: the message
  // names the function, the word, the file and the line, then MessageBuffer(label), and
  // throws ErrNouvelleDonnee(-1).
  [[noreturn]] void Mot_inconnu(UtilLecture* entreePrinc, const std::string& mot, const std::string& label) const;
  // Reads argument declarations from the current record on; nom_lu is the declaration
  // keyword just read, and on return the last word read. A record whose last word holds
  // "fin_parametres_fonction_" ends the declarations, that record still current.
  void Lecture_variables(std::string& nom_lu, UtilLecture* entreePrinc);
  // Rebuilds every derived table from nom_variables (val_glob sized to the globals).
  void Construction_index_conteneurs_evoluees();
  // Dependence flags on the position and on time.
  void Definition_depend_M();
  void Definition_depend_temps();
  // Moves local names that have become global quantities; true when any moved.
  bool Mise_a_jour_variables_globales_interne();
  // Whether the name is set and the kind is a real one.
  bool Complet_var() const;
  // Fills val_glob from ParaGlob; a missing or unusable quantity throws ErrCalculFct_nD.
  void Recup_Grandeurs_globales();
  // Flattens typed values into di (table form); a mismatch throws ErrCalculFct_nD.
  Tableau<double>& Vers_tab_double(Tableau<double>& di, const Tableau<double>* val_ddl_enum,
                                   const Tableau<Coordonnee>* coor_ddl_enum,
                                   const Tableau<TenseurBB*>* tens_ddl_enum,
                                   const Tableau<const TypeQuelconque*>* tqi, const Tableau<int>* t_num_ordre);
  // The same from the function's own lists.
  Tableau<double>& Vers_tab_double(Tableau<double>& di, const Tableau<double>* val_ddl_enum,
                                   const List_io<Ddl_enum_etendu>* li_enu_scal,
                                   const List_io<TypeQuelconque>* li_quelc,
                                   const Tableau<const TypeQuelconque*>* tqi, const Tableau<int>* t_num_ordre);
  // The base's part of a kind's Affiche.
  void Affiche_interne(int niveau) const;
  // Summary of the variables printed after reading (permet_affichage >= 6).
  void Affichage_variables() const;
  // Copies the base's data of elt (print level, base choice and tab_var_arg kept).
  Fonction_nD& Transfert_info(const Fonction_nD& elt);
  // The base's restart record (cas 1 only).
  void Ecrit_base_info(std::ostream& sort, int cas) const;
  void Lect_base_info(std::istream& ent, int cas);
  // The base's part of the XML schema: nothing.
  void SchemXML_Fonctions_nD(std::ostream& sort, Enum_IO_XML enu) const;
  // One real from the value of a global quantity: 0 and val set when it is usable, 1
  // for a structure or kind not handled, 2 for a named vector of several components
  // (named vectors accepted only when vecteur_nomme).
  static int Scalaire_grandeur_globale(const TypeQuelconque& tq, bool vecteur_nomme, double& val);

 private:
  // Shared checks of the two forms of Vers_tab_double on generic quantities.
  void Verif_quelconques(const Tableau<const TypeQuelconque*>* tqi, const Tableau<int>* t_num_ordre) const;
  // Writes the generic quantities into di.
  void Transfert_quelconques(Tableau<double>& di, const Tableau<const TypeQuelconque*>* tqi,
                             const Tableau<int>* t_num_ordre) const;
};

#endif
