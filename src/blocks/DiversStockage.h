#ifndef DIVERSSTOCKAGE_H
#define DIVERSSTOCKAGE_H

// Store of the data the command file gives by reference after the meshes and the
// materials: thicknesses, widths, sections and their variation, densities, thermal
// expansion, hourglass control, volume integrals (plain and over time), transverse
// stabilisation of membranes and bars, anisotropy frames, statistics over node references
// (plain and over time), and point masses added at nodes. It reads, prints, saves and
// restores these lists; it interprets nothing (the meshes and algorithms do).
//
// Each table keeps its blocks in reading order; a later reading appends. The kinds and
// names inside the blocks are only stored here.

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "blocks/Bloc.h"
#include "blocks/BlocDdlLim.h"
#include "containers/Tableau.h"

class LesReferences;
class UtilLecture;

class DiversStockage
{
 public:
  // Fourteen empty tables.
  DiversStockage() = default;
  ~DiversStockage() = default;

  // Reads the element-data lists that stand at the current place of the command file
  // (every keyword but masse_addi), in any order, then stops the run when two integrals
  // or two statistics of one table are identical. On return the current record holds
  // the next section keyword. Reading errors throw UtilLecture::ErrNouvelleDonnee.
  void Lecture1(UtilLecture& entreePrinc, LesReferences& lesRef);
  // Reads the masse_addi list that stands at the current place of the command file.
  void Lecture2(UtilLecture& entreePrinc, LesReferences& lesRef);
  // Element data never come from an external data file: does nothing.
  void LectureDonneesExternes(UtilLecture& entreePrinc, LesReferences& lesRef, int cas, const std::string& nom);

  // Prints the tables of the first reading, then that of the second one.
  void Affiche() const;
  void Affiche1() const;
  void Affiche2() const;

  // Restart record: the header, and for cas 1 the fourteen labelled tables; reals at the
  // restart precision.
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  // Reads that record back; for cas 1 each table takes the size read (a count that is
  // not a plausible size stops the run) and its blocks.
  void Lecture_base_info(std::istream& ent, int cas);

  // The tables, read-only; valid as long as the store, until the next reading.
  const Tableau<BlocDdlLim<BlocScal_ou_fctnD> >& TabEpaiss() const { return tabEpaiss; }
  const Tableau<BlocDdlLim<BlocScal_ou_fctnD> >& TabLargeurs() const { return tabLargeurs; }
  const Tableau<BlocDdlLim<BlocScal_ou_fctnD> >& TabSect() const { return tabSect; }
  const Tableau<BlocDdlLim<BlocScal> >& TabVarSect() const { return tabVarSect; }
  const Tableau<BlocDdlLim<BlocScal_ou_fctnD> >& TabMasseVolu() const { return tabMasseVolu; }
  const Tableau<BlocDdlLim<BlocScal_ou_fctnD> >& TabMasseAddi() const { return tabMasseAddi; }
  const Tableau<BlocDdlLim<BlocScal_ou_fctnD> >& TabCoefDila() const { return tabCoefDila; }
  const Tableau<BlocDdlLim<BlocGen_3_1> >& TabGesHourglass() const { return tabGesHourglass; }
  const Tableau<BlocDdlLim<BlocGen_3_0> >& TabIntegVol() const { return tabIntegVol; }
  const Tableau<BlocDdlLim<BlocGen_3_0> >& TtabIntegVol_et_temps() const { return tabIntegVol_et_temps; }
  const Tableau<BlocDdlLim<BlocGen_4_0> >& TabStabMembBiel() const { return tabStabMembBiel; }
  const Tableau<BlocDdlLim<BlocGen_6_0> >& TabRepAnisotrope() const { return tabRepAnisotrope; }
  const Tableau<BlocDdlLim<BlocGen_3_0> >& TabStatistique() const { return tabStatistique; }
  const Tableau<BlocDdlLim<BlocGen_3_0> >& TabStatistique_et_temps() const { return tabStatistique_et_temps; }

  // Where block i of the list of keyword mot_cle was read from the command file: ", fichier
  // <file> ligne <line>" (English with the language); empty when unknown (a list read back
  // from a restart record, or one of the lists whose blocks are not checked on reading).
  std::string Lieu_lecture(const std::string& mot_cle, int i) const;

  // ---- command templates of the interactive builder
  // Console dialogue appending element-data lists of the first reading to the command file
  // being built (heading line first); ends on f, 0, an empty answer or the end of input.
  void Info_commande_DiversStockage1(UtilLecture& entreePrinc);
  // The same for the point masses (masse_addi) of the second reading.
  void Info_commande_DiversStockage2(UtilLecture& entreePrinc);

 private:
  // Stops the run when two blocks of one table of integrals or statistics are equal.
  void Verif_doublons() const;

  Tableau<BlocDdlLim<BlocScal_ou_fctnD> > tabEpaiss;             // epaisseurs
  Tableau<BlocDdlLim<BlocScal_ou_fctnD> > tabLargeurs;           // largeurs
  Tableau<BlocDdlLim<BlocScal_ou_fctnD> > tabSect;               // sections
  Tableau<BlocDdlLim<BlocScal> > tabVarSect;                     // variation_section
  Tableau<BlocDdlLim<BlocScal_ou_fctnD> > tabMasseVolu;          // masse_volumique
  Tableau<BlocDdlLim<BlocScal_ou_fctnD> > tabMasseAddi;          // masse_addi (node references)
  Tableau<BlocDdlLim<BlocScal_ou_fctnD> > tabCoefDila;           // dilatation_thermique
  Tableau<BlocDdlLim<BlocGen_3_1> > tabGesHourglass;             // hourglass_gestion_
  Tableau<BlocDdlLim<BlocGen_3_0> > tabIntegVol;                 // integrale_sur_volume_
  Tableau<BlocDdlLim<BlocGen_3_0> > tabIntegVol_et_temps;        // integrale_sur_vol_et_temps_
  Tableau<BlocDdlLim<BlocGen_4_0> > tabStabMembBiel;             // stabilisation_transvers_membrane_biel_
  Tableau<BlocDdlLim<BlocGen_6_0> > tabRepAnisotrope;            // repere_anisotropie_
  Tableau<BlocDdlLim<BlocGen_3_0> > tabStatistique;              // statistique_sur_RefNoeuds_
  Tableau<BlocDdlLim<BlocGen_3_0> > tabStatistique_et_temps;     // statistique_sur_RefNoeuds_et_temps_
  // by keyword, the place of each block of the checked lists, in the order of their table
  std::map<std::string, std::vector<std::string> > lieux;
};

#endif
