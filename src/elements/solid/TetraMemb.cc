#include "elements/solid/TetraMemb.h"

#include <iostream>
#include <sstream>

#include "Resolin/Mat_pleine.h"
#include "enums/Enum_categorie_loi_comp.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "laws/friction/CompFrotAbstraite.h"
#include "mesh/Ddl.h"
#include "mesh/Noeud.h"
#include "tensors/ordre2/Tenseur.h"

TetraMemb::TetraMemb(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom, std::string info)
  : ElemMeca(num_maillage, num_elt, id_interp, id_geom, info)
{
  lesPtIntegMeca = &lesPtIntegMecaInterne;
}

TetraMemb::TetraMemb(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom,
                   const Tableau<Noeud*>& tab, std::string info)
  : ElemMeca(num_maillage, num_elt, tab, id_interp, id_geom, info)
{
  lesPtIntegMeca = &lesPtIntegMecaInterne;
}

TetraMemb::TetraMemb(const TetraMemb& a)
  : ElemMeca(a), unefois(a.unefois), nombre(a.nombre), lesPtIntegMecaInterne(a.lesPtIntegMecaInterne)
{
  lesPtIntegMeca = &lesPtIntegMecaInterne;
  if (unefois != nullptr && unefois->doCoMemb != nullptr) Relie_stockage();
}

TetraMemb::~TetraMemb() { LibereTenseur(); }

// ---------------------------------------------------------------------------------------
// Shared data of the kind
// ---------------------------------------------------------------------------------------

TetraMemb::DonnComTetra* TetraMemb::Def_DonneeCommune(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse,
                                                   ElemGeomC0* hourglass)
{
  return new DonnComTetra(main, erreur, masse, hourglass, *nombre, ParaGlob::Dimension());
}

TetraMemb::DonnComTetra* TetraMemb::Init(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse,
                                      ElemGeomC0* hourglass, bool sans_init_noeud)
{
  id_geom = TETRAEDRE;
  if (!sans_init_noeud) {
    tab_noeud.Change_taille(nombre->nbne);
    for (int i = 1; i <= nombre->nbne; i++) tab_noeud(i) = nullptr;
  }
  if (unefois->doCoMemb == nullptr)
    unefois->doCoMemb = Def_DonneeCommune(main, erreur, masse, hourglass);
  else {
    delete main;
    delete erreur;
    delete masse;
    delete hourglass;
  }
  DonnComTetra& d = *unefois->doCoMemb;
  metrique = &d.met;
  deformation = new Deformation(d.met, tab_noeud, d.elemGeom->TaDphi(), d.elemGeom->TaPhi(), DEFORMATION_STANDART);
  deformation_erreur =
      new Deformation(d.met, tab_noeud, d.elemGeomEr->TaDphi(), d.elemGeomEr->TaPhi(), DEFORMATION_STANDART);
  deformation_masse =
      new Deformation(d.met, tab_noeud, d.elemGeomMas->TaDphi(), d.elemGeomMas->TaPhi(), DEFORMATION_STANDART);
  defSurf.Change_taille(d.elemGeom->NbFe());
  for (int i = 1; i <= defSurf.Taille(); i++) defSurf(i) = nullptr;
  defArete.Change_taille(d.elemGeom->NbSe());
  for (int i = 1; i <= defArete.Taille(); i++) defArete(i) = nullptr;
  const int nbi = nombre->nbi;
  lesPtIntegMecaInterne.Change_taille_PtIntegMeca(nbi, 3);
  for (int i = 1; i <= nbi; i++) {
    PtIntegMecaInterne& p = lesPtIntegMecaInterne(i);
    p.Change_Nb_mail(num_maillage);
    p.Change_Nb_ele(num_elt);
    p.Change_Nb_pti(i);
  }
  tab_save_loi.Change_taille(nbi);
  tab_save_loi_TP.Change_taille(nbi);
  tab_save_def.Change_taille(nbi);
  for (int i = 1; i <= nbi; i++) {
    tab_save_loi(i) = nullptr;
    tab_save_loi_TP(i) = nullptr;
    tab_save_def(i) = nullptr;
  }
  tab_energ.Change_taille(nbi);
  tab_energ_t.Change_taille(nbi);
  Relie_stockage();
  return unefois->doCoMemb;
}

void TetraMemb::Relie_stockage()
{
  DonnComTetra& d = *unefois->doCoMemb;
  residu = &d.residu_interne;
  raideur = &d.raideur_interne;
  mat_masse = &d.matrice_masse;
  res_extA = &d.residus_externeA;
  raid_extA = &d.raideurs_externeA;
  res_extS = &d.residus_externeS;
  raid_extS = &d.raideurs_externeS;
  res_extN = &d.residus_externeN;
  raid_extN = &d.raideurs_externeN;
}

void TetraMemb::Destruction()
{
  if (unefois->nbelem_in_Prog != 0 || unefois->doCoMemb == nullptr) return;
  unefois->Libere_donnees();
}

// ---------------------------------------------------------------------------------------
// Nodes, laws, completeness
// ---------------------------------------------------------------------------------------

void TetraMemb::ConstTabDdl()
{
  // Only the positions a node lacks are added: adding one it has would overwrite its value,
  // that is its coordinate at t, with 0.
  const int dim = ParaGlob::Dimension();
  for (int j = 1; j <= tab_noeud.Taille(); j++) {
    Noeud& noe = *tab_noeud(j);
    int manque = 0;
    for (int i = 1; i <= dim; i++)
      if (!noe.Existe_ici(Enum_ddl(X1 + i - 1))) manque++;
    if (manque == 0) continue;
    Tableau<Ddl> ta(manque);
    int k = 0;
    for (int i = 1; i <= dim; i++)
      if (!noe.Existe_ici(Enum_ddl(X1 + i - 1))) ta(++k) = Ddl(Enum_ddl(X1 + i - 1), 0.0, LIBRE);
    noe.PlusTabDdl(ta);
  }
}

void TetraMemb::LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud)
{
  // The first object of a guarded kind is the program's prototype: it has no data and
  // cannot be given nodes.
  KV_VERIF(nombre != nullptr, "\n **** erreur: l'element " << num_elt << " (" << Geometrie() << " "
                                  << Interpolation() << infos_annexes
                                  << ") est le prototype de son genre, sans donnees: il ne peut lire ses noeuds"
                                  << "\n TetraMemb::LectureDonneesParticulieres(..." << std::endl);
  const int nbne = nombre->nbne;
  tab_noeud.Change_taille(nbne);
  for (int i = 1; i <= nbne;) {
    int nb = 0;
    *entreePrinc->flot_donnee >> nb;
    if (!entreePrinc->flot_donnee->fail()) {
      tab_noeud(i) = (*tabMaillageNoeud)(nb);
      i++;
    }
    else if (entreePrinc->flot_donnee->eof()) {
      // the list goes on at the next record; the same node is read again there
      entreePrinc->NouvelleDonnee();
    }
    else {
      std::cout << "\n erreur de lecture inconnue  ";
      entreePrinc->MessageBuffer("** lecture des données particulières **");
      std::cout << "TetraMemb::LecDonPart";
      // the nodes not read yet are null: only the element's identity can be printed
      Affiche(1);
      Sortie(1);
    }
  }
  ConstTabDdl();
}

void TetraMemb::DefLoi(LoiAbstraiteGeneral* loi)
{
  if (loi == nullptr) {
    std::cout << "\n Erreur, la loi de comportement n'est pas definit "
              << " on ne peut pas continuer !! \n";
    Affiche(1);
    Sortie(1);
  }
  KV_VERIF(loi->Dimension_loi() == 3 || loi->Dimension_loi() == 4,
           "\n Erreur, la loi de comportement a utiliser avec des TetraMemb"
               << " doit etre de type 3D, \n ici elle est de type = " << loi->Dimension_loi() << "D !!! ");
  const int nbi = nombre->nbi;
  if (GroupeMecanique(loi->Id_categorie())) {
    loiComp = static_cast<Loi_comp_abstraite*>(loi);
    for (int i = 1; i <= nbi; i++) {
      delete tab_save_loi(i);
      tab_save_loi(i) = loiComp->New_et_Initialise();
      delete tab_save_def(i);
      tab_save_def(i) = deformation->New_et_Initialise();
    }
    loiComp->Def_type_deformation(*deformation);
    loiComp->Activation_donnees(tab_noeud, dilatation != 0, lesPtIntegMecaInterne);
  }
  else if (GroupeThermique(loi->Id_categorie())) {
    loiTP = static_cast<CompThermoPhysiqueAbstraite*>(loi);
    for (int i = 1; i <= nbi; i++) {
      delete tab_save_loi_TP(i);
      tab_save_loi_TP(i) = loiTP->New_et_Initialise();
    }
    loiTP->Activation_donnees(tab_noeud);
  }
  else if (GroupeFrottement(loi->Id_categorie()))
    loiFrot = loi;
}

int TetraMemb::TestComplet()
{
  int res = ElemMeca::TestComplet();
  if (tab_noeud.Taille() == 0 || tab_noeud(1) == nullptr) {
    std::cout << "\n les noeuds de l'element tetraedre ne sont pas defini  \n";
    return 0;
  }
  const int dim = ParaGlob::Dimension();
  for (int j = 1; j <= tab_noeud.Taille(); j++)
    for (int i = 1; i <= dim; i++)
      if (tab_noeud(j) == nullptr || !tab_noeud(j)->Existe_ici(Enum_ddl(X1 + i - 1))) {
        std::cout << "\n les ddls Xi  des noeuds  ne sont pas defini  \n"
                  << " \n utilisez TetraMemb::ConstTabDdl() pour completer ";
        return 0;
      }
  return res;
}

void TetraMemb::Libere()
{
  Element::Libere();
  LibereTenseur();
}

// The tetrahedra have no complement of their own (no thickness, section or width).
Element* TetraMemb::Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD)
{
  return Complete_ElemMeca(bloc, lesFonctionsnD);
}

void TetraMemb::Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud)
{
  Info_com_El(nombre->nbne, entreePrinc, nom, tabMaillageNoeud);
}

// ---------------------------------------------------------------------------------------
// Computations
// ---------------------------------------------------------------------------------------

namespace {

Tableau<Enum_variable_metrique> Liste(std::initializer_list<Enum_variable_metrique> l)
{
  Tableau<Enum_variable_metrique> tab(static_cast<int>(l.size()));
  int i = 1;
  for (Enum_variable_metrique e : l) tab(i++) = e;
  return tab;
}

}  // namespace

Vecteur* TetraMemb::CalculResidu(bool en_tdt, const ParaAlgoControle& pa)
{
  DonnComTetra& d = doCoMemb();
  if (en_tdt && unefois->CalResPrem_tdt == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igijHH_tdt, id_giB_tdt,
                                                 id_gijBB_tdt, id_gijBB_t, igradVBB_tdt, iVtdt});
    d.met.PlusInitVariables(tab);
    unefois->CalResPrem_tdt = 1;
  }
  else if (!en_tdt)
    Declare_liste_t();
  residu->Zero();
  Cal_explicit(d.tab_ddl, d.d_epsBB, nombre->nbi, d.elemGeom->TaWi(), pa, en_tdt);
  return residu;
}

Element::ResRaid TetraMemb::Calcul_implicit(const ParaAlgoControle& pa)
{
  DonnComTetra& d = doCoMemb();
  if (unefois->CalimpPrem == 0) {
    Tableau<Enum_variable_metrique> tab =
        Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
               igiH_tdt, id_giH_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt, id_gijBB_t, idMtdt,
               igradVBB_tdt, iVtdt, idVtdt});
    d.met.PlusInitVariables(tab);
    unefois->CalimpPrem = 1;
  }
  d.Dimensionne_d2_epsBB();
  residu->Zero();
  raideur->Initialise(0.);
  // the second strain variations are asked for until one loop has computed them at every
  // point (a loop interrupted at a point leaves the later points without them)
  const bool cald_Dvirtuelle = !d.d2_epsBB_complet;
  if (Cal_implicit(d.tab_ddl, d.d_epsBB, d.d2_epsBB, d.d_sigHH, nombre->nbi, d.elemGeom->TaWi(), pa,
                   cald_Dvirtuelle))
    d.d2_epsBB_complet = true;
  ResRaid el;
  el.res = residu;
  el.raid = raideur;
  return el;
}

Mat_pleine* TetraMemb::CalculMatriceMasse(Enum_calcul_masse type_calcul_masse)
{
  DonnComTetra& d = doCoMemb();
  if (unefois->CalDynamique == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igradVmoyBB_t});
    d.met.PlusInitVariables(tab);
    unefois->CalDynamique = 1;
  }
  // the shared matrix holds one row for the lumped kinds: a consistent mass needs it square,
  // whichever kind came first
  const int nddl = d.tab_ddl.NbDdl();
  if (type_calcul_masse == MASSE_CONSISTANTE && d.matrice_masse.Nb_ligne() != nddl)
    d.matrice_masse.Initialise(nddl, nddl, 0.);
  Cal_Mat_masse(d.tab_ddl, type_calcul_masse, nombre->nbiMas, d.elemGeomMas->TaPhi(), nombre->nbne,
                d.elemGeomMas->TaWi());
  return mat_masse;
}

void TetraMemb::TdtversT()
{
  lesPtIntegMecaInterne.TdtversT();
  for (int i = 1; i <= nombre->nbi; i++) {
    if (tab_save_loi(i) != nullptr) tab_save_loi(i)->TdtversT();
    if (tab_save_loi_TP(i) != nullptr) tab_save_loi_TP(i)->TdtversT();
    if (tab_save_def(i) != nullptr) tab_save_def(i)->TdtversT();
  }
  ElemMeca::TdtversT_();
}

void TetraMemb::TversTdt()
{
  lesPtIntegMecaInterne.TversTdt();
  for (int i = 1; i <= nombre->nbi; i++) {
    if (tab_save_loi(i) != nullptr) tab_save_loi(i)->TversTdt();
    if (tab_save_loi_TP(i) != nullptr) tab_save_loi_TP(i)->TversTdt();
    if (tab_save_def(i) != nullptr) tab_save_def(i)->TversTdt();
  }
  ElemMeca::TversTdt_();
}

void TetraMemb::Inactive_ddl_primaire()
{
  const DdlElement& t = doCoMemb().tab_ddl;
  for (int j = 1; j <= tab_noeud.Taille(); j++)
    for (int i = 1; i <= t.NbDdl(j); i++) tab_noeud(j)->Met_hors_service(t(j, i));
}

void TetraMemb::Active_ddl_primaire()
{
  const DdlElement& t = doCoMemb().tab_ddl;
  for (int j = 1; j <= tab_noeud.Taille(); j++)
    for (int i = 1; i <= t.NbDdl(j); i++) tab_noeud(j)->Met_en_service(t(j, i));
}

void TetraMemb::Point_physique(const Coordonnee& theta, Coordonnee& M, Enum_dure temps)
{
  DonnComTetra& d = doCoMemb();
  if (unefois->CalPt_0_t_tdt == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({iM0, iMt, iMtdt});
    d.met.PlusInitVariables(tab);
    unefois->CalPt_0_t_tdt = 1;
  }
  const Vecteur& phi = d.elemGeom->Phi_point(theta);
  switch (temps) {
    case TEMPS_0: M = d.met.PointM_0(tab_noeud, phi); break;
    case TEMPS_t: M = d.met.PointM_t(tab_noeud, phi); break;
    case TEMPS_tdt: M = d.met.PointM_tdt(tab_noeud, phi); break;
    default: break;
  }
}

void TetraMemb::Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM)
{
  DonnComTetra& d = doCoMemb();
  if (unefois->CalPt_0_t_tdt == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({iM0, iMt, iMtdt});
    d.met.PlusInitVariables(tab);
    unefois->CalPt_0_t_tdt = 1;
  }
  const int n = tabM.Taille();
  if (n < 1 || n > 3) return;
  const Vecteur& phi = d.elemGeom->Phi_point(theta);
  tabM(1) = d.met.PointM_0(tab_noeud, phi);
  if (n >= 2) tabM(2) = d.met.PointM_t(tab_noeud, phi);
  if (n == 3) tabM(3) = d.met.PointM_tdt(tab_noeud, phi);
}

int TetraMemb::PointLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M)
{
  return PtLePlusPres(temps, enu, M);
}

Coordonnee TetraMemb::CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur)
{
  return CoordPtInt(temps, enu, iteg, erreur);
}

double TetraMemb::Long_arrete_mini_sur_c(Enum_dure temps) { return Interne_Long_arrete_mini_sur_c(temps, 0); }

int TetraMemb::Cas_sortie()
{
  int cas = 0;
  if (unefois->CalimpPrem != 0)
    cas = unefois->dualSortTetra == 0 ? 1 : 11;
  else if (unefois->CalResPrem_tdt != 0)
    cas = unefois->dualSortTetra == 0 ? 2 : 12;
  if (cas == 1 || cas == 2) unefois->dualSortTetra++;
  return cas;
}

Tableau<double> TetraMemb::Valeur_a_diff_temps(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                                              int iteg)
{
  const int cas = Cas_sortie();
  if (cas == 0) {
    std::cout << "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul"
              << " pour inialiser les conteneurs des tenseurs  resultats ";
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n cas non prévu, unefois->dualSortTetra= " << unefois->dualSortTetra
                << " unefois->CalimpPrem= " << unefois->CalimpPrem
                << "\n TetraMemb::Valeur_a_diff_temps(Enum_dure enu_t...";
    Sortie(1);
  }
  return Valeur_multi(absolue, temps, enu, iteg, cas);
}

void TetraMemb::Plus_ddl_Sigma()
{
  Tableau<Ddl> ta(6);
  for (int l = 1; l <= 6; l++) ta(l) = Ddl(Enum_ddl(SIG11 + l - 1), 0.0, LIBRE);
  for (int j = 1; j <= tab_noeud.Taille(); j++) tab_noeud(j)->PlusTabDdl(ta);
}

void TetraMemb::Inactive_ddl_Sigma()
{
  for (int j = 1; j <= tab_noeud.Taille(); j++)
    for (int l = 1; l <= 6; l++) tab_noeud(j)->Met_hors_service(Enum_ddl(SIG11 + l - 1));
}

void TetraMemb::Active_ddl_Sigma()
{
  for (int j = 1; j <= tab_noeud.Taille(); j++)
    for (int l = 1; l <= 6; l++) tab_noeud(j)->Met_en_service(Enum_ddl(SIG11 + l - 1));
}

void TetraMemb::Active_premier_ddl_Sigma()
{
  for (int j = 1; j <= tab_noeud.Taille(); j++) tab_noeud(j)->Met_en_service(SIG11);
}

void TetraMemb::LectureContraintes(UtilLecture* entreePrinc)
{
  // The list declared here lacks quantities of the residual at t, so the residual's flag
  // is only read: the residual still declares its own list on its first call (declaring
  // twice is harmless).
  LectureDesContraintes(unefois->CalResPrem_t == 0, entreePrinc, lesPtIntegMecaInterne.TabSigHH_t());
}

