// The thermal bar: its data, the kind's record, construction and registration, the
// reading of its nodes and element data, its law and its completeness.

#include "elements/thermal/BielletteThermi.h"

#include <iostream>
#include <sstream>

#include "blocks/Bloc.h"
#include "boundary/FrontSegment.h"
#include "enums/Enum_categorie_loi_comp.h"
#include "enums/Enum_type_pt_integ.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "laws/friction/CompFrotAbstraite.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/Tenseur.h"

// unefois owns the shared record of the kind; doCo is a second pointer to the same record, set by
// Init and reset when unefois is destroyed.
BielletteThermi::UneFois BielletteThermi::unefois;
const BielletteThermi::NombresConstruire BielletteThermi::nombre_V;
BielletteThermi::DonneeCommune* BielletteThermi::doCo = nullptr;
BielletteThermi::ConstrucElementbiel BielletteThermi::construcElementbiel;

// ---------------------------------------------------------------------------------------
// Section datum, the kind's records
// ---------------------------------------------------------------------------------------

BielletteThermi::Donnee_specif::Donnee_specif()
  : section(Element::section_defaut, Element::section_defaut, Element::section_defaut)
{
}

// A single given section serves as the initial, previous and current value, so the bar starts with
// no section change.
BielletteThermi::Donnee_specif::Donnee_specif(double sect) : section(sect, sect, sect) {}

// The shared record is freed only here, at the end of the program. Destroying the last bar merely
// lowers the count, and later bars find the record again.
BielletteThermi::UneFois::~UneFois()
{
  delete doCoMemb;
  doCoMemb = nullptr;
  BielletteThermi::doCo = nullptr;
}

namespace {

// The 24 quantities the bar metric starts with.
Tableau<Enum_variable_metrique> Variables_bielThermi()
{
  const Enum_variable_metrique v[] = {iM0,          iMt,           iMtdt,        igiB_0,         igiB_t,
                                      igiB_tdt,     igiH_0,        igiH_t,       igiH_tdt,       igijBB_0,
                                      igijBB_t,     igijBB_tdt,    igijHH_0,     igijHH_t,       igijHH_tdt,
                                      id_gijBB_tdt, id_giH_tdt,    id_gijHH_tdt, idMtdt,         id_jacobien_tdt,
                                      id2_gijBB_tdt, igradVBB_tdt, iVtdt,        idVtdt};
  // The size is taken from the list itself, so a quantity can be added above without touching a
  // count.
  const int n = static_cast<int>(sizeof(v) / sizeof(v[0]));
  Tableau<Enum_variable_metrique> tab(n);
  // Tableau counts from 1 and the C array from 0, hence the shift.
  for (int i = 1; i <= n; i++) tab(i) = v[i - 1];
  return tab;
}

// nb kinds from premier (FLUXD1, X1) at each of the 2 nodes, then TEMP when avec_temp.
DdlElement Disposition_bielThermi(const char* premier, int nb, bool avec_temp)
{
  // The kinds are reached by adding to the first one, which relies on consecutive enumerators:
  // from X1 with nb = 3, i = 3 gives X1 + 2, that is X3.
  const Enum_ddl e1 = Id_nom_ddl(premier);
  // With nb = 3 and avec_temp, each node has 4 entries, TEMP being the fourth; without it there
  // are 3.
  DdlElement tab(2, nb + (avec_temp ? 1 : 0));
  for (int j = 1; j <= 2; j++) {
    for (int i = 1; i <= nb; i++) tab.Change_Enum(j, i, Enum_ddl(e1 + i - 1));
    if (avec_temp) tab.Change_Enum(j, nb + 1, Id_nom_ddl("TEMP"));
  }
  return tab;
}

}  // namespace

// Builds the storage that the bars of the kind share, for space dimension d. The temperature
// gradient and flux have one component, along the bar, whereas the metric, the recovered fluxes
// and the external loads are sized with d.
BielletteThermi::DonneeCommune::DonneeCommune(int d)
  : segment(nombre_V.nbi, nombre_V.nbne, PTI_GAUSS),
    tab_ddl(nombre_V.nbne, DdlNoeudElement(Id_nom_ddl("TEMP"))),
    // the metric varies its bases with the positions of the nodes, which it must find in
    // its layout (the positions are not unknowns of the bar)
    met_biellette(d, Disposition_bielThermi("X1", d, true), Variables_bielThermi(), nombre_V.nbne),
    matGeom(2, 2),
    matInit(2, 2),
    d_gradTB(2, CoordonneeB(1)),
    d_fluxH(2, CoordonneeH(1)),
    d2_gradTB(nombre_V.nbi),
    d2_travail(nombre_V.nbi),
    tab_ddlFlux(Disposition_bielThermi("FLUXD1", d, false)),
    tab_ddlFlux1(Disposition_bielThermi("FLUXD1", 1, false)),
    resErr(d),
    raidErr(2, 2),
    segmentEr(nombre_V.nbiEr, nombre_V.nbne, PTI_GAUSS),
    residu_interne(2),
    raideur_interne(2, 2),
    residus_externeN(2),
    raideurs_externeN(2),
    residus_externeA(1),
    raideurs_externeA(1),
    matrice_masse(1, 2),
    segmentMas(nombre_V.nbiMas, nombre_V.nbne, PTI_GAUSS),
    poids_travail(nombre_V.nbi)
{
  for (int ni = 1; ni <= d2_gradTB.Taille(); ni++) {
    d2_gradTB(ni) = new Tableau2<CoordonneeB>(2, 2, CoordonneeB(1));
    // d2_travail receives the same pointers as d2_gradTB, so writing through one changes the
    // other; d2_gradTB is the owner.
    d2_travail(ni) = d2_gradTB(ni);
  }
  // One right-hand side per flux component, each with an entry for both nodes.
  for (int k = 1; k <= d; k++) resErr(k) = new Vecteur(2);
  // the load of an end point is spread on both nodes of the bar (its shape values)
  residus_externeN(1) = residus_externeN(2) = new Vecteur(nombre_V.nbne * d);
  // Both ends share one matrix as they share one vector: with 2 nodes and d = 3 these are 6 x 6
  // and 6 long. What is computed for one end overwrites the other's result.
  raideurs_externeN(1) = raideurs_externeN(2) = new Mat_pleine(nombre_V.nbne * d, nombre_V.nbne * d);
  residus_externeA(1) = new Vecteur(nombre_V.nbneA * d);
  raideurs_externeA(1) = new Mat_pleine(nombre_V.nbneA * d, nombre_V.nbneA * d);
}

BielletteThermi::DonneeCommune::~DonneeCommune()
{
  // Only the owning table is walked; deleting through d2_travail as well would free each block
  // twice.
  for (int ni = 1; ni <= d2_gradTB.Taille(); ni++) delete d2_gradTB(ni);
  for (int k = 1; k <= resErr.Taille(); k++) delete resErr(k);
  // the second entries of the point tables alias the first
  delete residus_externeN(1);
  delete raideurs_externeN(1);
  delete residus_externeA(1);
  delete raideurs_externeA(1);
}

// ---------------------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------------------

void BielletteThermi::ConstrucElementbiel::Enregistre()
{
  Element::Enregistre_type(Element::NouvelleTypeElement(POUT, BIE1, THERMIQUE, this, ""), "BielletteThermi");
}

Element* BielletteThermi::ConstrucElementbiel::NouvelElement(int num_maillage, int num_elt)
{
  return new BielletteThermi(num_maillage, num_elt);
}

// ---------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------

BielletteThermi::BielletteThermi() : ElemThermi()
{
  // The base reaches the integration points through this pointer, so each constructor must aim it
  // at the table of its own object.
  pts_thermi = &lesPtThermiInt;
  // the kind's first instance (the program's prototype) is only counted
  if (unefois.nbelem_in_Prog != 0) {
    // The default base constructor receives no interpolation or geometry, so they are set here
    // before Init.
    id_interpol = BIE1;
    id_geom = POUT;
    Init(Donnee_specif(), false);
  }
  // Counted last, because the guard above must see the number of other bars: the first finds 0 and
  // stays bare, the second finds 1 and is initialised. The destructor lowers this count, so the
  // guard looks at live objects.
  unefois.nbelem_in_Prog++;
}

BielletteThermi::BielletteThermi(int num_maillage, int num_elt)
  : ElemThermi(num_maillage, num_elt, BIE1, POUT, "")
{
  pts_thermi = &lesPtThermiInt;
  if (unefois.nbelem_in_Prog != 0) Init(Donnee_specif(), false);
  unefois.nbelem_in_Prog++;
}

BielletteThermi::BielletteThermi(double sect, int num_maillage, int num_elt)
  : ElemThermi(num_maillage, num_elt, BIE1, POUT, ""), donnee_specif(sect)
{
  pts_thermi = &lesPtThermiInt;
  // The section is passed again because Init overwrites donnee_specif with its argument.
  if (unefois.nbelem_in_Prog != 0) Init(Donnee_specif(sect), false);
  unefois.nbelem_in_Prog++;
}

BielletteThermi::BielletteThermi(double sect, int num_maillage, int num_elt, const Tableau<Noeud*>& tab)
  : ElemThermi(num_maillage, num_elt, tab, BIE1, POUT, ""), donnee_specif(sect)
{
  pts_thermi = &lesPtThermiInt;
  if (unefois.nbelem_in_Prog != 0) {
    // The size is checked before the nodes are touched, since Init resizes tab_noeud to nbne.
    KV_VERIF(tab.Taille() == nombre_V.nbne,
             "\n erreur de dimensionnement du tableau de noeud \n"
             " BielletteThermi::BielletteThermi (double sect,int num_id,const Tableau<Noeud *>& tab)\n");
    ConstTabDdl();
    // true keeps the nodes already given to the base; false would reset them to null.
    Init(Donnee_specif(sect), true);
  }
  unefois.nbelem_in_Prog++;
}

BielletteThermi::BielletteThermi(const BielletteThermi& a)
  : ElemThermi(a), donnee_specif(a.donnee_specif), lesPtThermiInt(a.lesPtThermiInt)
{
  // A count of 1 means that the source is the only bar, the prototype without data, so there is
  // nothing to copy.
  if (unefois.nbelem_in_Prog == 1)
    KV_ARRET("\n **** erreur pour l'element BielletteThermi, le constructeur de copie ne doit pas etre utilise"
             << " pour le premier element !! " << std::endl);
  pts_thermi = &lesPtThermiInt;
  // A source without a metric is a bare object; its copy then stays bare too.
  if (unefois.doCoMemb != nullptr && a.metrique != nullptr) {
    // the copy's own edge entry (empty: it has no frontier yet) and the kind's storage,
    // as Init makes them
    if (defo_aretes.Taille() == 0) defo_aretes.Change_taille(1, nullptr);
    // The working matrices and vectors are not duplicated: the copy points at the storage of the
    // kind, as its source does.
    DonneeCommune& d = doCoBiel();
    residu = &d.residu_interne;
    raideur = &d.raideur_interne;
    mat_masse = &d.matrice_masse;
    res_extN = &d.residus_externeN;
    raid_extN = &d.raideurs_externeN;
    res_extA = &d.residus_externeA;
    raid_extA = &d.raideurs_externeA;
  }
  unefois.nbelem_in_Prog++;
}

BielletteThermi::~BielletteThermi()
{
  LibereTenseur();
  // The test keeps the count from going below zero.
  if (unefois.nbelem_in_Prog > 0) unefois.nbelem_in_Prog--;
  // no edge strain computer designates defo: the entry is the bar's own (null or built
  // with the edge frontier), deleted by the base
}

// Gives a bar its full data: the section, the node table, the shared record, its own strain
// computers and its storage per integration point. The constructors skip it for the first live
// bar, which is why a null defo or metrique marks an object without data.
void BielletteThermi::Init(const Donnee_specif& donnee, bool garde_noeuds)
{
  donnee_specif = donnee;
  tab_noeud.Change_taille(nombre_V.nbne);
  if (!garde_noeuds)
    for (int i = 1; i <= nombre_V.nbne; i++) tab_noeud(i) = nullptr;
  // The first full construction creates the record with the dimension in force at that moment, and
  // later bars reuse it. The space dimension must therefore be set beforehand and not change
  // afterwards.
  if (unefois.doCoMemb == nullptr) unefois.doCoMemb = new DonneeCommune(ParaGlob::Dimension());
  doCo = unefois.doCoMemb;
  DonneeCommune& d = *doCo;
  metrique = &d.met_biellette;
  // The three strain computers share the metric and the nodes but use different shape tables:
  // stiffness points here, then error points, then mass points. The metric must already be set, as
  // it is dereferenced.
  defo = new Deformation(*metrique, tab_noeud, d.segment.TaDphi(), d.segment.TaPhi(), DEFORMATION_STANDART);
  defo_erreur =
      new Deformation(*metrique, tab_noeud, d.segmentEr.TaDphi(), d.segmentEr.TaPhi(), DEFORMATION_STANDART);
  defo_masse =
      new Deformation(*metrique, tab_noeud, d.segmentMas.TaDphi(), d.segmentMas.TaPhi(), DEFORMATION_STANDART);
  defo_aretes.Change_taille(1);
  defo_aretes(1) = nullptr;
  // One flux component per point, since heat flows along the bar only.
  lesPtThermiInt.Change_taille_PtIntegThermi(nombre_V.nbi, 1);
  save_loi_meca.Change_taille(nombre_V.nbi);
  save_loi_thermo.Change_taille(nombre_V.nbi);
  save_defo.Change_taille(nombre_V.nbi);
  for (int i = 1; i <= nombre_V.nbi; i++) {
    // Null means that nothing is stored yet; DefLoi relies on it to create the strain storage just
    // once.
    save_loi_meca(i) = nullptr;
    save_loi_thermo(i) = nullptr;
    save_defo(i) = nullptr;
  }
  energies_tdt.Change_taille(nombre_V.nbi);
  energies_t.Change_taille(nombre_V.nbi);
  // These pointers lead into the shared record, so each bar writes its residual and stiffness over
  // those of the bar before. A result must be used before the next bar is computed.
  residu = &d.residu_interne;
  raideur = &d.raideur_interne;
  mat_masse = &d.matrice_masse;
  res_extN = &d.residus_externeN;
  raid_extN = &d.raideurs_externeN;
  res_extA = &d.residus_externeA;
  raid_extA = &d.raideurs_externeA;
}

// ---------------------------------------------------------------------------------------
// Nodes, element data, law, completeness
// ---------------------------------------------------------------------------------------

void BielletteThermi::ConstTabDdl()
{
  const int dim = ParaGlob::Dimension();
  const Enum_ddl x1 = Id_nom_ddl("X1");
  for (int j = 1; j <= tab_noeud.Taille(); j++) {
    // Nodes not yet attached are skipped, so the method can run on a partly filled table.
    if (tab_noeud(j) == nullptr) continue;
    Noeud& noe = *tab_noeud(j);
    // what the node has keeps its value and status
    Tableau<Ddl> ta(dim + 1);
    // k counts the missing kinds. In 3D, a node with no degree of freedom gets 4 (X1, X2, X3,
    // TEMP); one that already has its positions gets TEMP alone, and the table is cut to 1.
    int k = 0;
    for (int i = 1; i <= dim; i++)
      if (!noe.Existe_ici(Enum_ddl(x1 + i - 1))) ta(++k) = Ddl(Enum_ddl(x1 + i - 1), 0.0, HSFIXE);
    // Temperature is the unknown of the bar and enters free, whereas the positions above enter
    // fixed.
    if (!noe.Existe_ici(TEMP)) ta(++k) = Ddl(TEMP, 0.0, LIBRE);
    // Nothing is missing, so the node is left alone; this also makes a repeated call without
    // effect.
    if (k == 0) continue;
    ta.Change_taille(k);
    noe.PlusTabDdl(ta);
  }
}

void BielletteThermi::LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud)
{
  // The nodes must be read first, because ConstTabDdl passes over null entries.
  Lecture_noeuds(entreePrinc, tabMaillageNoeud, nombre_V.nbne, "BielletteThermi");
  ConstTabDdl();
}

Element* BielletteThermi::Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD)
{
  const std::string& mot = bloc.Nom(1);
  if (mot == "sections") {
    // The value read replaces the section at all three instants, so no artificial section change
    // appears between them.
    const double v = bloc.Val(1);
    donnee_specif.section.section0 = v;
    donnee_specif.section.section_t = v;
    donnee_specif.section.section_tdt = v;
    return this;
  }
  if (mot == "variation_section") {
    // Any nonzero value switches the section variation on; zero switches it off.
    donnee_specif.variation = bloc.Val(1) != 0.;
    return this;
  }
  // Keywords that are not about the section are left to the common thermal element.
  return Complete_ElemThermi(bloc, lesFonctionsnD);
}

void BielletteThermi::DefLoi(LoiAbstraiteGeneral* loi)
{
  if (loi == nullptr) {
    std::cout << "\n Erreur, la loi de comportement n'est pas definit "
              << " on ne peut pas continuer !! \n";
    Affiche(1);
    Sortie(1);
  }
  const int dim_loi = loi->Dimension_loi();
  KV_VERIF(dim_loi == 1 || dim_loi == 4, "\n Erreur, la loi de comportement a utiliser avec des biellettes"
                                             << " doit etre de type 1D, \n ici est de type = " << dim_loi
                                             << " !!! " << std::endl);
  // Only a bar that went through Init has a strain computer, and the lines below need it and the
  // per-point tables.
  KV_VERIF(defo != nullptr, "\n **** erreur: l'element " << num_elt
                                << " est le prototype de son genre, sans donnees: il ne peut recevoir de loi"
                                << "\n BielletteThermi::DefLoi(..." << std::endl);
  // Kept when a further law is assigned, since this storage belongs to the strain computer and not
  // to the law.
  if (save_defo(1) == nullptr) save_defo(1) = defo->New_et_Initialise();
  const Enum_categorie_loi_comp categorie = loi->Id_categorie();
  // The category is what justifies the static_cast: the pointer is converted only once the law is
  // known to belong to the thermal group.
  if (GroupeThermique(categorie)) {
    loi_thermo = static_cast<CompThermoPhysiqueAbstraite*>(loi);
    // The storage of an earlier law goes before the new law makes its own. On the first assignment
    // the entry is null and delete does nothing.
    delete save_loi_thermo(1);
    save_loi_thermo(1) = loi_thermo->New_et_Initialise();
    loi_thermo->Activation_donnees(tab_noeud);
  }
  // A friction law is recorded in its own pointer and leaves a thermal law set earlier in place.
  if (GroupeFrottement(categorie)) loi_frottement = static_cast<CompFrotAbstraite*>(loi);
}

int BielletteThermi::TestComplet()
{
  int res = ElemThermi::TestComplet();
  // section_defaut acts as the mark for a section never given, as the constructors without a
  // section leave it. The check lowers the result but goes on, so that other gaps are reported
  // too.
  if (donnee_specif.section.section0 == Element::section_defaut) {
    std::cout << "\n la section de la biellette n'est pas defini  \n";
    res = 0;
  }
  if (tab_noeud.Taille() == 0 || tab_noeud(1) == nullptr) {
    std::cout << "\n les noeuds de la biellette ne sont pas defini  \n";
    // Returns at once, since the degree-of-freedom checks below need the nodes.
    return 0;
  }
  const int dim = ParaGlob::Dimension();
  const Enum_ddl x1 = Id_nom_ddl("X1");
  // Each node must carry X1 up to the space dimension, and the first gap ends the test. The null
  // test comes first in the condition, so a missing second node is reported here without being
  // dereferenced. TEMP is not checked in this loop.
  for (int j = 1; j <= tab_noeud.Taille(); j++)
    for (int i = 1; i <= dim; i++)
      if (tab_noeud(j) == nullptr || !tab_noeud(j)->Existe_ici(Enum_ddl(x1 + i - 1))) {
        std::cout << "\n les ddls X1,X2 etc des noeuds de la biellette ne sont pas defini  \n"
                  << " \n utilisez BielletteThermi::ConstTabDdl() pour completer ";
        return 0;
      }
  return res;
}

void BielletteThermi::Libere()
{
  // The common part is released first, then the bar's tensors, which the destructor also releases
  // through LibereTenseur.
  Element::Libere();
  LibereTenseur();
}

void BielletteThermi::Info_com_Element(UtilLecture* entreePrinc, std::string& nom,
                                       Tableau<Noeud*>* tabMaillageNoeud)
{
  Info_com_El(nombre_V.nbne, entreePrinc, nom, tabMaillageNoeud);
}

ElFrontiere* BielletteThermi::new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  // The bar has a single edge, itself, so the edge number is ignored and the result is a linear
  // segment on the given nodes.
  return new FrontSegLine(tab, ddelem);
}
