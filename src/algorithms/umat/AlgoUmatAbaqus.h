#ifndef ALGOUMATABAQUS_H
#define ALGOUMATABAQUS_H

// Calculation umat_abaqus: the program serves as the material routine of an outside
// finite-element code. Each request read on the reception pipe is evaluated on the point
// element of its element number, which carries the law of the material the request names,
// and the reply goes back on the envoi pipe. The elements are created during the first
// increment, as copies of element 1 of mesh 1, and then form the mesh "maillage_umat". A
// new increment number accepts the previous increment (commit, restart record, output);
// the increment number -1, or the client closing the pipe before a request, ends the
// service after accepting the last increment.

#include <iosfwd>
#include <list>

#include "algorithms/Algori.h"

class AlgoUmatAbaqus : public Algori
{
 public:
  // Must not be used: the base prints its message and stops.
  AlgoUmatAbaqus();
  // Type umat_abaqus; then, by the reader's mode: 0 reads the general parameters, -11
  // writes their template, -12 nothing, anything else Sortie(1).
  AlgoUmatAbaqus(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                 const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  AlgoUmatAbaqus(const AlgoUmatAbaqus& algo);
  AlgoUmatAbaqus& operator=(const AlgoUmatAbaqus&) = delete;
  ~AlgoUmatAbaqus() override = default;

  // A copy of algo (owned by the caller); another type stops the run.
  Algori* New_idem(const Algori* algo) const override;
  // Nodes for the point elements given without nodes, then the service.
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // The service loop, until the stop request.
  void Calcul_Umat(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, LesLoisDeComp*,
                   DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*);
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  // Not available: message and Sortie(1).
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>*) override {}
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  // No schema part, no parameters to save.
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  void Ecrit_Base_info_Parametre(std::ostream&, const int&) override {}
  void Lecture_Base_info_Parametre(std::istream&, const int&, bool) override {}
  // Template of the (absent) parameters.
  void Info_commande_parametres(UtilLecture& entreePrinc) override;
};

#endif
