/*
 * Advances a Maxwell stress over one time step when the total strain across the plane is zero,
 * keeping sigma33 in the point's record. Both entry points fetch that record and run Pas, which
 * goes through transport, kinematics, factors, parameters and stress in this order, each stage
 * relying on members set by the earlier ones. The implicit entry then builds the stress
 * derivatives from the state Pas has left. Pas starts from sig33_t and writes sig33, so the record
 * has to be committed between steps.
 */
#include "laws/viscous/Loi_maxwell2D_D.h"

#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre4/TenseurQ.h"

// ------------------------------------------------------------------ record

Loi_comp_abstraite::SaveResul& Loi_maxwell2D_D::SaveResul_Loi_maxwell2D_D::operator=(const SaveResul& a)
{
  // The cast throws std::bad_cast for a record of another type, before anything is copied.
  const SaveResul_Loi_maxwell2D_D& s = dynamic_cast<const SaveResul_Loi_maxwell2D_D&>(a);
  sig33 = s.sig33;
  sig33_t = s.sig33_t;
  return *this;
}

void Loi_maxwell2D_D::SaveResul_Loi_maxwell2D_D::Lecture_base_info(std::istream& ent, int)
{
  std::string mot;
  // The label is skipped without being compared; the value is found by its position, as
  // Ecriture_base_info wrote it.
  ent >> mot >> sig33_t;
  KV_VERIF(!ent.fail(), "\n erreur en lecture du conteneur de la loi de maxwell 2D deformations planes "
                            << "\n Loi_maxwell2D_D::SaveResul_Loi_maxwell2D_D::Lecture_base_info(..");
  sig33 = sig33_t;
}

void Loi_maxwell2D_D::SaveResul_Loi_maxwell2D_D::Ecriture_base_info(std::ostream& sort, int)
{
  // The caller's precision is saved and put back after the number, so that later output on the
  // stream keeps its format.
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  sort << "  sig33_t " << sig33_t << " ";
  sort.precision(ancienne);
}

void Loi_maxwell2D_D::SaveResul_Loi_maxwell2D_D::Affiche() const
{
  std::cout << "\n SaveResul_Loi_maxwell2D_D: sig33= " << sig33 << " sig33_t= " << sig33_t << " ";
}

// ------------------------------------------------------------------ law

Loi_maxwell2D_D::Loi_maxwell2D_D() : Maxwell_commun(MAXWELL2D_D, 2) {}

const Maxwell_commun::Textes& Loi_maxwell2D_D::Txt() const
{
  // A single table, built at the first call and shared by every instance of the law.
  static const Textes t = {
      "Loi_maxwell2D_D",
      "maxwell2D_D",
      "fin_coeff_MAXWELL2D_D",
      " \n loi de comportement maxwell2D_D ",
      "\n# .......  loi de comportement maxwell 2D deformations planes",
      {", et derivee de Lie deux fois covariantes (Rivlin) pour la contrainte",
       ", et derivee de Lie deux fois contravariantes (Oldroyd) pour la contrainte",
       ", et derivee de jauman pour la contrainte"},
      " qui correspond \u00e0 la derivee de Lie deux fois covariantes",
      false,
      false};
  return t;
}

void Loi_maxwell2D_D::Pas(SaveResul_Loi_maxwell2D_D& rec, TenseurHH& sigHH_t, TenseurBB& DepsBB,
                          TenseurBB& gijBB_t, TenseurBB& epsBB_tdt, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                          TenseurHH& sigHH_tdt, bool derivees)
{
  // sigma33 of t goes in separately because the 2D tensor has no place for it; left out, the
  // transported stress would lack its part across the plane.
  Transport(2, sigHH_t, gijBB_t, gijBB_tdt, gijHH_tdt, rec.sig33_t);
  // the total strain across the plane is 0: its mechanical part is minus the thermal one
  Cinematique(2, DepsBB, epsBB_tdt, -D33_therm, -eps33_therm);
  Pas_de_temps();
  // The rate and strain across the plane are known in advance, so the deviators are final here and
  // the factors need one evaluation, with no loop on a thickness.
  Facteurs(2, Dbar_, epsbar_, derivees);
  Mat s;
  // Read before Affecte overwrites it below: the stress received on entry serves to evaluate the
  // mean stress.
  Copie(2, s, sigHH_tdt);
  // Mean stress over three directions, sigma33 being taken at t since the new one is not yet
  // known. With sig33_t = 30 and an in-plane sum of 60, it is 90 / 3 = 30.
  Parametres((rec.sig33_t + Contracte(2, gB_, s)) / 3.);
  Contrainte();
  Affecte(2, sigHH_tdt, sigHH_);
  // Indices start at 0, so this is the third direction. It is stored after Contrainte has run, and
  // sig33_t is left alone, so the step can be repeated from the same start.
  rec.sig33 = sig_[2][2];
}

void Loi_maxwell2D_D::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement&, TenseurBB& gijBB_t,
                                     TenseurHH&, BaseB&, BaseH&, TenseurBB& epsBB_tdt, TenseurBB&,
                                     TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>&, double&,
                                     double&, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                                     double& module_compressibilite, double&, const Met_abstraite::Expli_t_tdt&)
{
  Liberation liberation(true);
  SaveResul_Loi_maxwell2D_D& rec = Record<SaveResul_Loi_maxwell2D_D>(DepsBB, 2, "Calcul_SigmaHH");
  // The last argument, false, tells Facteurs that no derivatives are wanted; the implicit version
  // passes true.
  Pas(rec, sigHH_t, DepsBB, gijBB_t, epsBB_tdt, gijBB_tdt, gijHH_tdt, sigHH_tdt, false);
  Energies(energ, energ_t);
  module_compressibilite = module_K_;
}

void Loi_maxwell2D_D::Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB&,
                                          TenseurBB& gijBB_t, TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&,
                                          Tableau<BaseH>&, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB,
                                          TenseurBB&, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                          Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                                          double&, double&, Vecteur&, TenseurHH& sigHH_tdt,
                                          Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                          const EnergieMeca& energ_t, double& module_compressibilite, double&,
                                          const Met_abstraite::Impli&)
{
  Liberation liberation(true);
  SaveResul_Loi_maxwell2D_D& rec = Record<SaveResul_Loi_maxwell2D_D>(DepsBB, 2, "Calcul_DsigmaHH_tdt");
  // The arrays are checked before Pas changes the record or the stress, and the count returned
  // bounds the loop below.
  const int nbddl = Verifie_ddl(tab_ddl, d_epsBB, d_gijBB_tdt, d_gijHH_tdt, d_sigHH, "::Calcul_SDsigmaHH_tdt");
  // Has to precede the loop, since Variation works from the state this step leaves in the law.
  Pas(rec, sigHH_t, DepsBB, gijBB_t, epsBB_tdt, gijBB_tdt, gijHH_tdt, sigHH_tdt, true);
  Mat deps, dv, dgB, dgH, dsig;
  for (int r = 1; r <= nbddl; ++r)
  {
    Copie(2, deps, *d_epsBB(r));
    Copie(2, dgB, *d_gijBB_tdt(r));
    Copie(2, dgH, *d_gijHH_tdt(r));
    Variation_vitesse(dgB, dv);
    // The two zeros are the variations of the rate and strain across the plane: both are imposed,
    // so no degree of freedom changes them.
    Variation(2, deps, dv, dgB, dgH, 0., 0., dsig);
    Affecte(2, *d_sigHH(r), dsig);
  }
  Energies(energ, energ_t);
  module_compressibilite = module_K_;
}
