#ifndef FONCTION_EXPRESSION_LITTERALE_ND_H
#define FONCTION_EXPRESSION_LITTERALE_ND_H

// Multi-variable function given by an analytic expression of its arguments (muparser);
// comma-separated expressions give one result each, in order.
//
// The parser's variables are bound by address to the cells of tab_fVal: local arguments
// first, then enumerated globals, then named globals. Every operation that changes the
// cells, the expression or the variables binds the parser again; a copy builds and binds
// its own parser.

#include <memory>

#include "functions/fonctions_nD/Fonction_nD.h"

namespace mu {
class Parser;
}

class Fonction_expression_litterale_nD : public Fonction_nD
{
 public:
  // Empty: no expression, nothing bound.
  explicit Fonction_expression_litterale_nD(std::string nom = "");
  // Every datum given; the expression is parsed at once (a syntax error stops the run).
  Fonction_expression_litterale_nD(std::string nom, const Tableau<std::string>& nom_variables,
                                   const Tableau<Enum_GrandeurGlobale>& enu_variables_globale,
                                   const Tableau<std::string>& nom_variables_globales, const std::string& expression);
  // Own parser bound to the copy's own cells.
  Fonction_expression_litterale_nD(const Fonction_expression_litterale_nD& Co);
  // From a function of this kind; another kind stops the run.
  explicit Fonction_expression_litterale_nD(const Fonction_nD& Co);
  Fonction_expression_litterale_nD(Fonction_expression_litterale_nD&&) = delete;
  Fonction_expression_litterale_nD& operator=(Fonction_expression_litterale_nD&&) = delete;
  ~Fonction_expression_litterale_nD() override;

  Fonction_nD& operator=(const Fonction_nD& elt) override;
  void Affiche(int niveau = 0) const override;
  bool Complet_Fonction(bool affichage = true) const override;
  int NbComposante() const override { return tab_ret.Taille(); }
  void LectDonnParticulieres_Fonction_nD(const std::string& nom, UtilLecture* entreePrinc) override;
  // Base update; the parser is bound again when arguments moved.
  bool Mise_a_jour_variables_globales() override;
  void Info_commande_Fonctions_nD(UtilLecture& entreePrinc) override;
  Tableau<double>* Valeur_FnD_interne(Tableau<double>* xi) override;
  Tableau<double>* Valeur_pour_variables_globales_interne() override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Fonctions_nD(std::ostream& sort, Enum_IO_XML enu) override;

  // Sizes the cells, binds the variables, gives the expression to the parser and fixes
  // the number of results by a test evaluation; a parser error stops the run.
  void Init_fonction_analytique();
  // The expression text.
  const std::string& Expression() const { return expression_fonction; }

 private:
  std::string expression_fonction;  // text after fct= (leading blanks kept)
  std::unique_ptr<mu::Parser> parser;  // owned by this object alone, bound to tab_fVal
  Tableau<double> tab_fVal;         // the parser's variables, in binding order
  Tableau<double> tab_ret;          // results of the last evaluation

  // Whether an expression has been given.
  bool Avec_expression() const;
  // Evaluates the parser into tab_ret; throws ErrCalculFct_nD on a non-finite result.
  void Evaluation(const char* lieu, bool affiche_deux_fois);
};

#endif
