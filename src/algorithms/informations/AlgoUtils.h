#ifndef ALGOUTILS_H
#define ALGOUTILS_H

// Mesh-utility calculation: no equilibrium; the meshes (and contact, when slave meshes
// are declared) are prepared as for a calculation, then the mesh utilities named as
// sub-types on the type line run in their order, each writing the meshes it produced or
// changed in .kor / .lis form. The console menus end at the end of input.

#include <iosfwd>
#include <list>
#include <string>

#include "algorithms/Algori.h"

class AlgoUtils : public Algori
{
 public:
  // Must not be used: the base prints its message and stops.
  AlgoUtils();
  // Type utilitaires; then, by the reader's mode: 0 reads the optional general
  // parameters, -11 writes their template, -12 nothing, anything else Sortie(1).
  AlgoUtils(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
            const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  AlgoUtils(const AlgoUtils& algo);
  AlgoUtils& operator=(const AlgoUtils&) = delete;
  ~AlgoUtils() override = default;

  // A copy of algo (owned by the caller); another type stops the run.
  Algori* New_idem(const Algori* algo) const override;
  // The whole calculation: preparation, then the active utilities.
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

  // A mesh name typed on the console made fit to become a file name: every character out
  // of [A-Za-z0-9_.-] becomes '_', as does a leading '-' or '.' and the second '.' of
  // "..". Empty stays empty.
  static std::string Nom_de_maillage_nettoye(const std::string& nom);
  // The mesh-merging menu: fills the list of meshes to merge and the new mesh's name
  // (cleaned); false when the menu ended (end of input) without a name, so that nothing
  // is to be merged.
  static bool Menu_fusion_maillages(const LesMaillages& lesMail, List_io<std::string>& liste, std::string& nom);
  // The orientation menu: each answer re-orients (or checks) the meshes by its case; the
  // copies made stay in the collection. Ends on "f" (default), "0", "o", "O" or the end of
  // input.
  static void Menu_orientation(LesMaillages& lesMail, LesReferences& lesRef);
  // The sub-mesh menu: the mesh number, the element reference and the new mesh's name
  // (cleaned); false when the menu ended (end of input) before they were all defined.
  static bool Menu_sous_maillage(const LesMaillages& lesMail, const LesReferences& lesRef, int& num_mail,
                                 std::string& nom_ref, std::string& nom);
};

#endif
