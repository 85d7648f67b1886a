/*
 * Gives a bar its uniaxial elastic stress and, on the implicit route, the variation of that stress
 * per degree of freedom. Both public computations check their inputs, put the mixed strain in
 * epsBH, refresh E and nu, then call Contrainte, which reads these from members and so needs those
 * steps done first. epsBH and sigBH stay filled afterwards for the variation loop and the closing
 * trace. Reading, printing and restart leave E and nu to the helpers shared by the family and add
 * only what belongs to the bar.
 */
#include "laws/elastic/Loi_iso_elas1D.h"

#include <iostream>
#include <sstream>
#include <string>

#include "points/EnergieMeca.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/Tenseur.h"

// ------------------------------------------------------------------ construction

Loi_iso_elas1D::Loi_iso_elas1D() : Loi_iso_elas_commun(ISOELAS1D, CAT_THERMO_MECANIQUE, 1) {}

Loi_iso_elas1D::Loi_iso_elas1D(const double& E_, const double& nu_)
    : Loi_iso_elas_commun(ISOELAS1D, CAT_THERMO_MECANIQUE, 1)
{
  // E and nu belong to the base class, so they are assigned here and not in the initialiser list.
  E = E_;
  nu = nu_;
}

// The work tensors are not copied: each computation sets them before reading them, so the copy
// loses nothing.
Loi_iso_elas1D::Loi_iso_elas1D(const Loi_iso_elas1D& a) : Loi_iso_elas_commun(a) {}

// ------------------------------------------------------------------ reading, printing

void Loi_iso_elas1D::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                 LesFonctions_nD& lesFonctionsnD)
{
  // The reader moves forward through the block, so E and nu must be taken before the tail records.
  Lecture_E_nu(entreePrinc, lesCourbes1D, lesFonctionsnD);
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

void Loi_iso_elas1D::Affiche() const
{
  Affiche_E_nu("\n loi de comportement isoelastique 1D thermodependante",
               "\n loi de comportement isoelastique 1D avec E fonction nD:  ",
               " \n loi de comportement isoelastique 1D  E = ");
  Affiche_don_classe_abstraite();
}

void Loi_iso_elas1D::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  Info_commande_E_nu(entreePrinc, "# .......  loi de comportement isoelastique 1D ........", "#    module d'young :",
                     "# 1) .................... loi de comportement isoelastique 1D "
                     "themodependante.........................",
                     "#   nouvelle courbe apres le mot cle thermo_dependant_ puis la courbe sans nom de reference.   ",
                     false);
}

int Loi_iso_elas1D::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  // This check runs even if the first one failed, so that a single call prints the reasons of
  // both.
  if (TestComplet_E_nu() == 0)
    ret = 0;
  return ret;
}

double Loi_iso_elas1D::HsurH0(SaveResul*) const
{
  KV_ARRET("\n Loi_iso_elas1D::HsurH0(.. , methode non implante pour l'instant ");
}

// ------------------------------------------------------------------ restart

void Loi_iso_elas1D::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1)
  {
    // The tag holds no blank before the flag, since the restart reading takes it as one word with
    // >>. A blank inside it would shift every value read after it.
    sort << " ISOELAS1D,thermodependance= " << thermo_dependant << " ";
    Ecriture_E_nu(sort);
  }
  Ecriture_don_base_info(sort, cas);
}

void Loi_iso_elas1D::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                           LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string mot;
    // mot only steps over the tag; the flag comes next, then E and nu, in the order they were
    // written.
    ent >> mot >> thermo_dependant;
    Lecture_E_nu(ent, cas, lesCourbes1D, lesFonctionsnD);
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ computations

void Loi_iso_elas1D::Contrainte(TenseurBB& epsBB_tdt, TenseurHH& gijHH_tdt, TenseurHH& sigHH_tdt,
                                EnergieMeca& energ, double& module_compressibilite, double& module_cisaillement)
{
  // With E = 100 and a mixed strain of 0.01 the mixed stress is 1. E must already be the value for
  // the current point.
  sigBH.Coor(1, 1) = E * epsBH(1, 1);
  // Raises the first index with the metric at t+dt: a mixed stress of 1 and g^11 = 4 give sig^11 =
  // 4.
  gijHH_tdt.Multiplie(sigHH_tdt, sigBH);
  // the shear modulus a bar reports is half that of the 3D law
  module_compressibilite = Compressibilite(E, nu);
  module_cisaillement = 0.5 * Cisaillement(E, nu);
  // The energies are cleared first because the law only sets the elastic one; values left from an
  // earlier call would otherwise remain.
  energ.Inita(0.);
  // Contravariant stress against covariant strain, so the metric cancels: 0.5 * 4 * 0.0025 =
  // 0.005, the same as 0.5 * 1 * 0.01 in mixed components.
  energ.ChangeEnergieElastique(0.5 * (sigHH_tdt && epsBB_tdt));
}

void Loi_iso_elas1D::Traces_fin(int niveau, const EnergieMeca& energ, double module_compressibilite,
                                double module_cisaillement)
{
  if (niveau <= 3)
    return;
  Signature_pti_encours(std::cout);
  std::cout << "\n";
  // E is printed only when it can vary from point to point; a temperature curve takes precedence
  // over an nD function.
  if (E_temperature != nullptr)
    std::cout << " E temperature= " << E;
  else if (E_nD != nullptr)
    std::cout << " E fctnD= " << E;
  if (nu_nD != nullptr)
    std::cout << " nu fctnD= " << nu;
  std::cout << " module_compressibilite= " << module_compressibilite << " module cisaillement= " << module_cisaillement
            << " ener_elas= " << energ.EnergieElastique() << std::flush;
  // Reads the work tensors, so it must run before another computation overwrites them.
  if (niveau > 4)
    std::cout << "\n Ieps (1D) = " << epsBH.Trace() << " Isig(1D)= " << sigBH.Trace();
}

void Loi_iso_elas1D::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&,
                                    BaseH&, TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB&, TenseurHH& gijHH_tdt,
                                    Tableau<TenseurBB*>& d_gijBB, double&, double&, TenseurHH& sigHH_tdt,
                                    EnergieMeca& energ, const EnergieMeca&, double& module_compressibilite,
                                    double& module_cisaillement, const Met_abstraite::Expli_t_tdt& ex)
{
  GardeTenseurs liberation;
  const int niveau = Permet_affichage();
  if (niveau > 3)
  {
    std::cout << "\n  --- loi de comportement iso elas 1D  Calcul_SigmaHH  --- ";
    Signature_pti_encours(std::cout);
  }
  if (epsBB_tdt.Dimension() != 1)
    KV_ARRET("\nErreur : la dimension devrait etre 1 !\n"
             << " Loi_iso_elas1D::Calcul_SigmaHH\n");
  // the stress does not read the metric variations: an empty table is accepted
  if (d_gijBB.Taille() != 0 && tab_ddl.NbDdl() != d_gijBB.Taille())
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
             << " Loi_iso_elas1D::Calcul_SigmaHH\n");

  // Mixed strain eps_11 g^11: 0.0025 with g^11 = 4 gives 0.01.
  epsBB_tdt.Multiplie(epsBH, gijHH_tdt);
  // The metric is passed in the slot of the explicit route, the other two staying null; the
  // implicit computation fills the first slot instead.
  Mise_a_jour_E_nu(nullptr, &ex, nullptr);
  Contrainte(epsBB_tdt, gijHH_tdt, sigHH_tdt, energ, module_compressibilite, module_cisaillement);
  Traces_fin(niveau, energ, module_compressibilite, module_cisaillement);
}

void Loi_iso_elas1D::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&, TenseurHH&,
                                         BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB& epsBB_tdt,
                                         Tableau<TenseurBB*>& d_epsBB, TenseurBB&, TenseurBB&, TenseurHH& gijHH_tdt,
                                         Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                                         double&, double&, Vecteur&, TenseurHH& sigHH_tdt,
                                         Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca&,
                                         double& module_compressibilite, double& module_cisaillement,
                                         const Met_abstraite::Impli& ex)
{
  GardeTenseurs liberation;
  const int niveau = Permet_affichage();
  if (niveau > 3)
  {
    std::cout << "\n  --- loi de comportement iso elas 1D  Calcul_DsigmaHH_tdt  --- ";
    Signature_pti_encours(std::cout);
  }
  if (epsBB_tdt.Dimension() != 1)
    KV_ARRET("\nErreur : la dimension devrait etre 1 !\n"
             << " Loi_iso_elas1D::Calcul_DsigmaHH_tdt\n");
  // The number of metric variations sets the loop length and must equal the number of degrees of
  // freedom of the element; here, unlike the explicit route, an empty table passes only with zero
  // degrees of freedom.
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
             << " Loi_iso_elas1D::Calcul_SDsigmaHH_tdt\n");
  // the variations are read and written for every degree of freedom
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n Loi_iso_elas1D::Calcul_DsigmaHH_tdt\n");

  epsBB_tdt.Multiplie(epsBH, gijHH_tdt);
  Mise_a_jour_E_nu(&ex, nullptr, nullptr);
  Contrainte(epsBB_tdt, gijHH_tdt, sigHH_tdt, energ, module_compressibilite, module_cisaillement);

  const double g11 = gijHH_tdt(1, 1);
  for (int i = 1; i <= nbddl; ++i)
  {
    // variation of the mixed strain, then of the stress (E and nu held constant)
    epsBB_tdt.Multiplie(travBH, *d_gijHH_tdt(i));
    // Product rule on eps_11 g^11: with d_eps = 0.001, g^11 = 4, eps = 0.0025 and dg^11 = 0.4, the
    // sum is 0.004 + 0.001 = 0.005.
    d_epsBB(i)->Multiplie(depsBH, gijHH_tdt);
    depsBH += travBH;
    TenseurHH& dsig = *d_sigHH(i);
    // Part due to the moving metric, dg^11 times the mixed stress: 0.4 * 1 = 0.4. It overwrites
    // dsig, so it must come before the addition below.
    d_gijHH_tdt(i)->Multiplie(dsig, sigBH);
    // Part due to the strain, g^11 E d(eps): 100 * 4 * 0.005 = 2, so dsig ends at 2.4.
    travHH.Coor(1, 1) = E * g11 * depsBH(1, 1);
    dsig += travHH;
  }
  Traces_fin(niveau, energ, module_compressibilite, module_cisaillement);
}
