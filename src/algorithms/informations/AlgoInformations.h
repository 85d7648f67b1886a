#ifndef ALGOINFORMATIONS_H
#define ALGOINFORMATIONS_H

// Information calculation: no equilibrium; the meshes are prepared as for a calculation,
// then the tasks named as sub-types on the type line run in their order: boundary
// elements ("frontieres"), interactive references and writing of the meshes
// ("creation_reference"), console menu of geometric calculations ("calcul_geometrique").

#include <iosfwd>
#include <list>

#include "algorithms/Algori.h"

class AlgoInformations : public Algori
{
 public:
  // Must not be used: the base prints its message and stops.
  AlgoInformations();
  // Type informations; then, by the reader's mode: 0 reads the optional general
  // parameters, -11 writes their template, -12 nothing, anything else Sortie(1).
  AlgoInformations(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                   const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  AlgoInformations(const AlgoInformations& algo);
  AlgoInformations& operator=(const AlgoInformations&) = delete;
  ~AlgoInformations() override = default;

  // A copy of algo (owned by the caller); another type stops the run.
  Algori* New_idem(const Algori* algo) const override;
  // The whole calculation: preparation of the meshes, then the active tasks.
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // Nothing to do: Execution does the work.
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
  // No schema part, no restart parameters.
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  void Ecrit_Base_info_Parametre(std::ostream&, const int&) override {}
  void Lecture_Base_info_Parametre(std::istream&, const int&, bool) override {}
  // Template of the general parameters.
  void Info_commande_parametres(UtilLecture& entreePrinc) override;

  // Console menu of the geometric calculations (distance between two nodes); ends on "f",
  // "fin" (any case), an empty answer or the end of input.
  static void Calcul_geometrique(LesMaillages& lesMail);
};

#endif
