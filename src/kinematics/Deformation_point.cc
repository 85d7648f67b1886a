// Quantities of the current integration point asked through the strain object: the metric
// computes them with the point's shape tables and the bound nodes.

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau2.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "nodes/Noeud.h"

// Forwards questions about the current point to metrique, handing it the node table and row
// numInteg of the shape function tables: tabPhi for values, tabDphi where derivatives are needed.
// The strain object adds no interpolation of its own, so tabnoeud, tabPhi, tabDphi and numInteg
// must be set before a call, and changing numInteg changes the point that is answered for. The
// Remont methods return records of base vectors, and their overloads with matrices also pass those
// bases to BasePassage. The SansCalMet variants reread what the metric holds, so they depend on an
// earlier calculation.
double Deformation::DonneeInterpoleeScalaire(Enum_ddl enu, Enum_dure temps) const
{
  return metrique->DonneeInterpoleeScalaire(*tabnoeud, (*tabPhi)(numInteg), nbNoeud, enu, temps);
}

// The Enum_dure argument is unnamed and not passed on, so the result cannot depend on the time
// asked for. The caller supplies tab as storage and should use the returned reference.
Tableau<double>& Deformation::DerDonneeInterpoleeScalaire(Tableau<double>& tab, Enum_ddl enu, Enum_dure) const
{
  return metrique->DerDonneeInterpoleeScalaire(tab, *tabnoeud, (*tabPhi)(numInteg), nbNoeud, enu);
}

// A gradient combines nodal values with shape function derivatives, hence tabDphi here where the
// plain value uses tabPhi.
CoordonneeB& Deformation::GradDonneeInterpoleeScalaire(CoordonneeB& grad, Enum_ddl enu, Enum_dure temps) const
{
  return metrique->GradDonneeInterpoleeScalaire(grad, *tabnoeud, (*tabDphi)(numInteg), nbNoeud, enu, temps);
}

// Both the shape functions and their derivatives go to the metric, unlike in the gradient itself,
// which takes only tabDphi. No time is passed.
Tableau<CoordonneeB>& Deformation::DerGradDonneeInterpoleeScalaire(Tableau<CoordonneeB>& tab, Enum_ddl enu) const
{
  return metrique->DerGradDonneeInterpoleeScalaire(tab, *tabnoeud, (*tabPhi)(numInteg), (*tabDphi)(numInteg),
                                                   nbNoeud, enu);
}

// Works with a pointer instead of a reference: the caller must go on with the returned pointer,
// since this method does not promise that it equals tab.
Tableau2<CoordonneeB>* Deformation::Der2GradDonneeInterpoleeScalaire(Tableau2<CoordonneeB>* tab, Enum_ddl enu) const
{
  return metrique->Der2GradDonneeInterpoleeScalaire(tab, *tabnoeud, (*tabPhi)(numInteg), (*tabDphi)(numInteg),
                                                    nbNoeud, enu);
}

// The three positions differ only in the metric method called, for time 0, t or t+dt; the weights
// are the same row of tabPhi, so the same material point is followed through the three
// configurations.
const Coordonnee& Deformation::Position_0() { return metrique->PointM_0(*tabnoeud, (*tabPhi)(numInteg)); }
const Coordonnee& Deformation::Position_t() { return metrique->PointM_t(*tabnoeud, (*tabPhi)(numInteg)); }
const Coordonnee& Deformation::Position_tdt() { return metrique->PointM_tdt(*tabnoeud, (*tabPhi)(numInteg)); }
// Variation of the position at t with respect to the degrees of freedom; it needs the same node
// table and shape row as Position_t.
const Tableau<Coordonnee>& Deformation::Der_Pos_t() { return metrique->D_PointM_t(*tabnoeud, (*tabPhi)(numInteg)); }
const Tableau<Coordonnee>& Deformation::Der_Posi_tdt()
{
  return metrique->D_PointM_tdt(*tabnoeud, (*tabPhi)(numInteg));
}

// Without an argument, the velocity is interpolated at the integration point from the bound nodes.
const Coordonnee& Deformation::VitesseM_0() { return metrique->VitesseM_0(*tabnoeud, (*tabPhi)(numInteg)); }
// With an index, tabPhi and numInteg play no part: the question concerns node i of tabnoeud,
// counted from 1 as in the loops over this table.
const Coordonnee& Deformation::VitesseM_0(int i) { return metrique->VitesseM_0((*tabnoeud)(i)); }
// With a node pointer, tabnoeud is not consulted either, so the node need not be one of those
// bound to this object.
const Coordonnee& Deformation::VitesseM_0(const Noeud* noe) { return metrique->VitesseM_0(noe); }
const Coordonnee& Deformation::VitesseM_t() { return metrique->VitesseM_t(*tabnoeud, (*tabPhi)(numInteg)); }
const Coordonnee& Deformation::VitesseM_t(int i) { return metrique->VitesseM_t((*tabnoeud)(i)); }
const Coordonnee& Deformation::VitesseM_t(const Noeud* noe) { return metrique->VitesseM_t(noe); }
const Coordonnee& Deformation::VitesseM_tdt() { return metrique->VitesseM_tdt(*tabnoeud, (*tabPhi)(numInteg)); }
const Coordonnee& Deformation::VitesseM_tdt(int i) { return metrique->VitesseM_tdt((*tabnoeud)(i)); }
const Coordonnee& Deformation::VitesseM_tdt(const Noeud* noe) { return metrique->VitesseM_tdt(noe); }

// ddl_vitesse is a non-const reference handed straight to the metric, so the caller must pass a
// variable and read it again after the call.
const Tableau<Coordonnee>& Deformation::Der_VitesseM_t(bool& ddl_vitesse)
{
  return metrique->D_VitesseM_t(*tabnoeud, (*tabPhi)(numInteg), ddl_vitesse);
}
// Same derivative for one bound node, chosen by its index; no shape functions enter.
const Tableau<Coordonnee>& Deformation::Der_VitesseM_t(bool& ddl_vitesse, int i)
{
  return metrique->D_VitesseM_t((*tabnoeud)(i), ddl_vitesse);
}
const Tableau<Coordonnee>& Deformation::Der_VitesseM_t(bool& ddl_vitesse, const Noeud* noe)
{
  return metrique->D_VitesseM_t(noe, ddl_vitesse);
}
const Tableau<Coordonnee>& Deformation::Der_VitesseM_tdt(bool& ddl_vitesse)
{
  return metrique->D_VitesseM_tdt(*tabnoeud, (*tabPhi)(numInteg), ddl_vitesse);
}
const Tableau<Coordonnee>& Deformation::Der_VitesseM_tdt(bool& ddl_vitesse, int i)
{
  return metrique->D_VitesseM_tdt((*tabnoeud)(i), ddl_vitesse);
}
const Tableau<Coordonnee>& Deformation::Der_VitesseM_tdt(bool& ddl_vitesse, const Noeud* noe)
{
  return metrique->D_VitesseM_tdt(noe, ddl_vitesse);
}

// The accelerations follow the same three forms as the velocities: interpolated at the point, at a
// bound node by index, or at a node given directly.
const Coordonnee& Deformation::AccelerationM_0() { return metrique->AccelerationM_0(*tabnoeud, (*tabPhi)(numInteg)); }
const Coordonnee& Deformation::AccelerationM_0(int i) { return metrique->AccelerationM_0((*tabnoeud)(i)); }
const Coordonnee& Deformation::AccelerationM_0(const Noeud* noe) { return metrique->AccelerationM_0(noe); }
const Coordonnee& Deformation::AccelerationM_t() { return metrique->AccelerationM_t(*tabnoeud, (*tabPhi)(numInteg)); }
const Coordonnee& Deformation::AccelerationM_t(int i) { return metrique->AccelerationM_t((*tabnoeud)(i)); }
const Coordonnee& Deformation::AccelerationM_t(const Noeud* noe) { return metrique->AccelerationM_t(noe); }
const Coordonnee& Deformation::AccelerationM_tdt()
{
  return metrique->AccelerationM_tdt(*tabnoeud, (*tabPhi)(numInteg));
}
const Coordonnee& Deformation::AccelerationM_tdt(int i) { return metrique->AccelerationM_tdt((*tabnoeud)(i)); }
const Coordonnee& Deformation::AccelerationM_tdt(const Noeud* noe) { return metrique->AccelerationM_tdt(noe); }

// The jacobian is built from the shape function derivatives, so tabDphi comes first; the argument
// order differs from that of the position calls.
double Deformation::JacobienInitial()
{
  return metrique->JacobienInitial(*tabnoeud, (*tabDphi)(numInteg), nbNoeud, (*tabPhi)(numInteg));
}

// ---- base records

Met_abstraite::InfoImp Deformation::RemontImp()
{
  // Derivatives come before shape functions in the Cal_Info calls, the reverse of the
  // interpolation calls above that take both tables.
  return metrique->Cal_InfoImp(*tabnoeud, (*tabDphi)(numInteg), (*tabPhi)(numInteg), nbNoeud);
}

// Calculates the record first, then fills Aa0 and Aafin from it. The final configuration is t+dt
// here.
Met_abstraite::InfoImp Deformation::RemontImp(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  const Met_abstraite::InfoImp ex = RemontImp();
  // BasePassage receives the B and H bases of both configurations; they must come from the same
  // record, or the two matrices would describe different states.
  BasePassage(absolue, *ex.giB_0, *ex.giB_tdt, *ex.giH_0, *ex.giH_tdt, Aa0, Aafin);
  return ex;
}

Met_abstraite::InfoExp_t Deformation::RemontExp_t()
{
  return metrique->Cal_InfoExp_t(*tabnoeud, (*tabDphi)(numInteg), (*tabPhi)(numInteg), nbNoeud);
}

Met_abstraite::InfoExp_t Deformation::RemontExp_t(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  const Met_abstraite::InfoExp_t ex = RemontExp_t();
  // The final configuration of this variant is t, so Aafin is built from giB_t and giH_t, not from
  // the t+dt bases.
  BasePassage(absolue, *ex.giB_0, *ex.giB_t, *ex.giH_0, *ex.giH_t, Aa0, Aafin);
  return ex;
}

Met_abstraite::InfoExp_tdt Deformation::RemontExp_tdt()
{
  return metrique->Cal_InfoExp_tdt(*tabnoeud, (*tabDphi)(numInteg), (*tabPhi)(numInteg), nbNoeud);
}

Met_abstraite::InfoExp_tdt Deformation::RemontExp_tdt(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  const Met_abstraite::InfoExp_tdt ex = RemontExp_tdt();
  // Same final configuration as in the implicit variant, but taken from the explicit record.
  BasePassage(absolue, *ex.giB_0, *ex.giB_tdt, *ex.giH_0, *ex.giH_tdt, Aa0, Aafin);
  return ex;
}

Met_abstraite::Info0_t_tdt Deformation::Remont0_t_tdt()
{
  return metrique->Cal_Info0_t_tdt(*tabnoeud, (*tabDphi)(numInteg), (*tabPhi)(numInteg), nbNoeud);
}

Met_abstraite::Info0_t_tdt Deformation::Remont0_t_tdt(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aa_t,
                                                      Mat_pleine& Aa_tdt)
{
  const Met_abstraite::Info0_t_tdt ex = Remont0_t_tdt();
  // The longer overload of BasePassage treats three configurations at once; bases and matrices
  // both go in the order 0, t, t+dt.
  BasePassage(absolue, *ex.giB_0, *ex.giB_t, *ex.giB_tdt, *ex.giH_0, *ex.giH_t, *ex.giH_tdt, Aa0, Aa_t, Aa_tdt);
  return ex;
}

Met_abstraite::InfoImp Deformation::RemontImpSansCalMet(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  // Recup_InfoImp gets neither nodes nor shape tables, so a change of numInteg or of the
  // coordinates since the last metric calculation is not seen. Call it only after the metric has
  // been calculated for this point.
  const Met_abstraite::InfoImp ex = metrique->Recup_InfoImp();
  BasePassage(absolue, *ex.giB_0, *ex.giB_tdt, *ex.giH_0, *ex.giH_tdt, Aa0, Aafin);
  return ex;
}

Met_abstraite::InfoExp_t Deformation::RemontExp_tSansCalMet(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  // The reread record must hold bases at 0 and t, which are the ones dereferenced on the next
  // line.
  const Met_abstraite::InfoExp_t ex = metrique->Recup_InfoExp_t();
  BasePassage(absolue, *ex.giB_0, *ex.giB_t, *ex.giH_0, *ex.giH_t, Aa0, Aafin);
  return ex;
}

Met_abstraite::InfoExp_tdt Deformation::RemontExp_tdtSansCalMet(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aafin)
{
  const Met_abstraite::InfoExp_tdt ex = metrique->Recup_InfoExp_tdt();
  BasePassage(absolue, *ex.giB_0, *ex.giB_tdt, *ex.giH_0, *ex.giH_tdt, Aa0, Aafin);
  return ex;
}

Met_abstraite::Info0_t_tdt Deformation::Remont0_t_tdtSansCalMet(bool absolue, Mat_pleine& Aa0, Mat_pleine& Aa_t,
                                                                Mat_pleine& Aa_tdt)
{
  // Bases at 0, t and t+dt must all be present in the metric before this call, since all three are
  // dereferenced below.
  const Met_abstraite::Info0_t_tdt ex = metrique->Recup_Info0_t_tdt();
  BasePassage(absolue, *ex.giB_0, *ex.giB_t, *ex.giB_tdt, *ex.giH_0, *ex.giH_t, *ex.giH_tdt, Aa0, Aa_t, Aa_tdt);
  return ex;
}

Met_abstraite::Umat_cont Deformation::Remont_et_metrique_0_t_tdtSansCalMet()
{
  return metrique->Recup_Info_et_metrique_0_t_tdt();
}

Met_abstraite::Umat_cont Deformation::Remont_et_metrique_0_t_tdtSansCalMet(bool absolue, Mat_pleine& Aa0,
                                                                          Mat_pleine& Aa_t, Mat_pleine& Aa_tdt)
{
  // The record is fetched in the same way as in the overload without arguments; only the passage
  // matrices are added.
  const Met_abstraite::Umat_cont ex = metrique->Recup_Info_et_metrique_0_t_tdt();
  BasePassage(absolue, *ex.giB_0, *ex.giB_t, *ex.giB_tdt, *ex.giH_0, *ex.giH_t, *ex.giH_tdt, Aa0, Aa_t, Aa_tdt);
  return ex;
}
