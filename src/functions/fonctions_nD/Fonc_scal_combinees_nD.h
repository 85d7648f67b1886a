#ifndef FONC_SCAL_COMBINEES_ND_H
#define FONC_SCAL_COMBINEES_ND_H

// Multi-variable function given by an analytic expression (muparser) of the first
// results of other functions, its members, and of variables of its own.
//
// A member is registered (a function of the registry, linked by name and shared) or
// internal (defined in place inside the data, named "_", owned and copied with the
// function). The arguments are those of the members, member after member, followed by
// the function's own local variables. The parser's variables are bound by address to
// the cells of xi: one per member (under its identifier), one per own local variable,
// then the own enumerated and named global variables.

#include <memory>

#include "functions/fonctions_nD/Fonction_nD.h"

namespace mu {
class Parser;
}

class Fonc_scal_combinees_nD : public Fonction_nD
{
 public:
  // Empty: no member, no expression.
  explicit Fonc_scal_combinees_nD(std::string nom = "");
  // Internal members copied, registered members shared; own parser bound to own cells.
  Fonc_scal_combinees_nD(const Fonc_scal_combinees_nD& Co);
  // From a function of this kind; another kind stops the run.
  explicit Fonc_scal_combinees_nD(const Fonction_nD& Co);
  Fonc_scal_combinees_nD(Fonc_scal_combinees_nD&&) = delete;
  Fonc_scal_combinees_nD& operator=(Fonc_scal_combinees_nD&&) = delete;
  // Releases the internal members.
  ~Fonc_scal_combinees_nD() override;

  Fonction_nD& operator=(const Fonction_nD& elt) override;
  void Affiche(int niveau = 0) const override;
  // A name, at least one member, every member defined and every internal one complete.
  bool Complet_Fonction(bool affichage = true) const override;
  // Always 1, whatever the number of results of the expression.
  int NbComposante() const override { return 1; }
  void LectDonnParticulieres_Fonction_nD(const std::string& nom, UtilLecture* entreePrinc) override;
  // Own local variables that became global quantities move, then the tables are rebuilt
  // from the members; the parser is bound again when anything changed.
  bool Mise_a_jour_variables_globales() override;
  // True while a member is missing, a member is registered, or an internal member
  // depends on others.
  bool DependAutreFoncCourbes() const override;
  // Names still to link: the missing members, then those of the internal members.
  std::list<std::string>& ListDependanceFonctions(std::list<std::string>& lif) const override;
  // Curve names still to link by the internal members.
  std::list<std::string>& ListDependanceCourbes(std::list<std::string>& lico) const override;
  // Links the missing members by name (and the internal members' own needs).
  void Lien_entre_fonc_courbe(std::list<Fonction_nD*>& liptfonc, std::list<Courbe1D*>& liptco) override;
  void Info_commande_Fonctions_nD(UtilLecture& entreePrinc) override;
  // Check and print of the function, then of its members one level deeper.
  void Affiche_interne_valeurs_et_arguments(int& decal, const Tableau<double>* xi, const Tableau<double>& res,
                                            int niveau) const override;
  Tableau<double>* Valeur_FnD_interne(Tableau<double>* arguments) override;
  Tableau<double>* Valeur_pour_variables_globales_interne() override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Fonctions_nD(std::ostream& sort, Enum_IO_XML enu) override;

  // Installs members, one entry per member (null leaves the member as it is): one named
  // "_" is copied and owned, any other shared.
  void DefFonctionsMembres(const Tableau<Fonction_nD*>& t);
  // Rebuilds the base's arguments and global variables from the members (nothing while
  // a member is missing).
  void Mise_a_jour_variables_nD();
  // Sizes the cells, binds the variables and the expression; a parser error stops.
  void Init_fonction_analytique();

  // Members (null while a registered one is not linked); owned when internal.
  const Tableau<Fonction_nD*>& Tab_fct() const { return tab_fct; }
  // Per member: "i_interne_i", "e_externe_e" or the registered name still to link.
  const Tableau<std::string>& Nom_fct() const { return nom_fct; }
  // Per member: its identifier in the expression.
  const Tableau<std::string>& Ident_fct() const { return ident_fct; }
  // Results of the last evaluation (possibly several values).
  const Tableau<double>& Tab_ret() const { return tab_ret; }
  const std::string& Expression() const { return expression_fct; }

 private:
  std::string expression_fct;                      // text after fct=
  std::unique_ptr<mu::Parser> parser;              // owned, bound to xi
  Tableau<double> xi;                              // the parser's cells
  Tableau<std::string> nom_variables_int;          // member identifiers, then own local variables
  Tableau<Enum_GrandeurGlobale> enu_variables_globale_int;  // own enumerated globals, sorted
  Tableau<std::string> nom_variables_globales_int;          // own named globals, sorted
  Tableau<double> tab_ret;                         // results of the last evaluation
  Tableau<Fonction_nD*> tab_fct;                   // members; owned when nom_fct is "i_interne_i"
  Tableau<std::string> nom_fct;                    // per member: reference string
  Tableau<std::string> ident_fct;                  // per member: identifier
  Tableau<Tableau<double> > tab_arg_fct;           // per member: its arguments
  Tableau<Tableau<double> > tab_ret_fct;           // per member: copy of its last result

  // Releases member i when it is internal; the entry becomes null.
  void Libere_membre(int i);
  // Copies every field of Co, internal members copied, then binds the parser.
  void Copie(const Fonc_scal_combinees_nD& Co);
  // Whether every member is defined.
  bool Membres_definis() const;
  // Sizes each member's argument and result tables.
  void Dimension_tables_membres();
  // Value of an own global variable as one real; failures throw ErrCalculFct_nD.
  double Valeur_globale_propre(const TypeQuelconque* tq, const std::string& nom, bool enumere) const;
  // Evaluates the parser into tab_ret; a non-finite sum throws ErrCalculFct_nD.
  void Evaluation();
};

#endif
