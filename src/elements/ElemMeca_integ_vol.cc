// Volume and volume-and-time integrals of the element: reset or restart before the point
// loop, one contribution per integrated point (value at t+dt of the point times its
// volume, times the time increment for the time integrals). The work lists live between
// calls so that a warm evaluation allocates nothing of its own.

#include <iostream>
#include <memory>
#include <vector>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "elements/ElemMeca.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "enums/EnuTypeQuelParticulier.h"
#include "frame/ParaGlob.h"
#include "frame/VariablesTemps.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/Vecteur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// One name asked at a time; its text keeps its capacity between the names.
List_io<Ddl_enum_etendu>& Liste_un_ddl()
{
  static List_io<Ddl_enum_etendu> li(1);
  return li;
}

// A table of n values for one evaluation at a point: one table per size, so that
// integrands of different sizes in turn do not rebuild it.
Tableau<double>& Valeurs_pti(int n)
{
  static std::vector<std::unique_ptr<Tableau<double> > > par_taille;
  if (static_cast<int>(par_taille.size()) <= n) par_taille.resize(n + 1);
  if (!par_taille[n]) par_taille[n].reset(new Tableau<double>(n));
  return *par_taille[n];
}

// Adds f times the value at point iteg of each active integral of one family.
void Ajoute_integrales(ElemMeca& el, Tableau<TypeQuelconque>& integrales, const Tableau<int>& index, double f,
                       int cas, int iteg)
{
  for (int i = 1; i <= integrales.Taille(); ++i)
  {
    if (index(i) == 0) continue;
    TypeQuelconque::Grandeur* g = integrales(i).Grandeur_pointee();
    switch (g->Type_enumGrandeurParticuliere())
    {
      case PARTICULIER_DDL_ETENDU:
      {
        Ddl_etendu& ddl = static_cast<Grandeur_Ddl_etendu*>(g)->ConteneurDdl_etendu();
        List_io<Ddl_enum_etendu>& li = Liste_un_ddl();
        if (!(li.front() == ddl.DdlEnumEtendu())) li.front() = ddl.DdlEnumEtendu();
        Tableau<double>& val = Valeurs_pti(1);
        el.Valeur_multi(true, TEMPS_tdt, li, iteg, -cas, val);
        ddl.Valeur() += val(1) * f;
        break;
      }
      case PARTICULIER_VECTEUR_NOMMER:
      {
        Grandeur_Vecteur_Nommer& gv = *static_cast<Grandeur_Vecteur_Nommer*>(g);
        Fonction_nD& fn = *gv.Fct();
        List_io<Ddl_enum_etendu>& li_scal = fn.Li_enu_etendu_scalaire();
        List_io<TypeQuelconque>& li_quel = fn.Li_equi_Quel_evolue();
        Tableau<double>& val = Valeurs_pti(static_cast<int>(li_scal.size()));
        if (!li_scal.empty()) el.Valeur_multi(true, TEMPS_tdt, li_scal, iteg, -cas, val);
        // positions and tensors the function names, from the state the loop has just computed
        if (!li_quel.empty()) el.Valeurs_Tensorielles(true, TEMPS_tdt, li_quel, iteg, -cas);
        const Tableau<double>& res = *fn.Valeur_FnD_Evoluee(&val, &li_scal, &li_quel);
        Vecteur& v = gv.ConteneurVecteur();
        for (int j = 1; j <= v.Taille(); ++j) v(j) += res(j) * f;
        break;
      }
      default:
        std::cout << " \n *** pas d'integration prevu pour la grandeur " << integrales(i);
        if (ParaGlob::NiveauImpression() > 0) std::cout << "\n ElemMeca::Calcul_Integ_vol_et_temps(..." << std::endl;
    }
  }
}

}  // namespace

void ElemMeca::Init_Integ_vol_et_temps()
{
  if (integ_vol_typeQuel.get() != nullptr)
  {
    Tableau<TypeQuelconque>& courant = *integ_vol_typeQuel.get();
    const Tableau<int>& index = *index_Integ_vol_typeQuel.get();
    for (int i = 1; i <= courant.Taille(); ++i)
      if (index(i) != 0) courant(i).Grandeur_pointee()->InitParDefaut();
  }
  if (integ_vol_t_typeQuel.get() != nullptr)
  {
    Tableau<TypeQuelconque>& courant = *integ_vol_t_typeQuel.get();
    const Tableau<TypeQuelconque>& a_t = *integ_vol_t_typeQuel_t.get();
    const Tableau<int>& index = *index_Integ_vol_t_typeQuel.get();
    for (int i = 1; i <= courant.Taille(); ++i)
      if (index(i) != 0) *courant(i).Grandeur_pointee() = *a_t(i).Const_Grandeur_pointee();
  }
}

void ElemMeca::Calcul_Integ_vol_et_temps(int cas, const double& poids, int iteg)
{
  if (integ_vol_typeQuel.get() != nullptr)
    Ajoute_integrales(*this, *integ_vol_typeQuel.get(), *index_Integ_vol_typeQuel.get(), poids, cas, iteg);
  if (integ_vol_t_typeQuel.get() != nullptr)
  {
    const VariablesTemps* vt = ParaGlob::Variables_de_temps();
    const double deltat = (vt != nullptr) ? vt->IncreTempsCourant() : 0.;
    Ajoute_integrales(*this, *integ_vol_t_typeQuel.get(), *index_Integ_vol_t_typeQuel.get(), deltat * poids, cas, iteg);
  }
}

