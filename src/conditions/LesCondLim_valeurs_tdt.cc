// Update at t+dt of the blocked and imposed degrees of freedom: which conditions act, the
// fixed/free status that follows, and the imposed values written into the nodes.

#include <iostream>
#include <list>

#include "conditions/LesCondLim.h"
#include "conditions/Charge.h"
#include "enums/Enum_ddl.h"
#include "frame/ComptageCPU.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/MvtSolide.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace {


const char* const fin_maj = "\n LesCondLim::MiseAJour_tdt(.... ";
const char* const fin_mvt = " \n LesCondLim::MiseAjour_tdt_second_passage_mvtSolide(... ";

// Kind of the node's degree of freedom concerned by e: a displacement stands for the
// position of the same direction at a node that carries positions.
Enum_ddl Converti(Enum_ddl e, const Noeud& noe)
{
  return (PremierDdlFamille(e) == UX && noe.Existe_ici(X1)) ? UxyzXi(e) : e;
}

// The update concerns e: every family for NU_DDL, else only that of enu.
bool Concerne(Enum_ddl e, Enum_ddl enu)
{
  return enu == NU_DDL || Meme_famille(e, enu);
}

// Value of the nD function f at the node, its arguments taken at t+dt; it must return
// exactly one value.
double Valeur_fct_au_noeud(LesCondLim& cl, Fonction_nD& f, const Noeud& noe, const std::string& quoi,
                           const char* fin)
{
  List_io<Ddl_enum_etendu>& li_scal = f.Li_enu_etendu_scalaire();
  List_io<TypeQuelconque>& li_quel = f.Li_equi_Quel_evolue();
  Tableau<double> val = cl.Valeur_multi_interpoler_ou_calculer(noe, TEMPS_tdt, li_scal);
  cl.Valeurs_Tensorielles_interpoler_ou_calculer(noe, TEMPS_tdt, li_quel);
  const Tableau<double>* r = f.Valeur_FnD_Evoluee(&val, &li_scal, &li_quel);
  KV_VERIF(r != nullptr && r->Taille() == 1,
           "\n*** Erreur : la fonction nD retourne un vecteur et non un scalaire comme escompte " << quoi << fin);
  return (*r)(1);
}

// Multiplier of an entry with a curve and/or a function: c(t+dt) (or its increment over the
// step with relative blocking), times F. Only called when the entry has one or both.
double Facteur(LesCondLim& cl, const DdlLim& cond, int i, const Noeud& noe, LesCourbes1D* lesCourbes1D,
               LesFonctions_nD* lesFonctionsnD, double temps, double deltat, const std::string& quoi,
               const char* message_relatif, const char* fin)
{
  const bool courbe = !cond.Nom_courbe(i).empty();
  const bool fonction = !cond.NomF_charge(i).empty();
  KV_VERIF(courbe || !cond.BlocageRelatif(), message_relatif << fin);
  double x = 1.;
  if (courbe)
  {
    Courbe1D* c = lesCourbes1D->Trouve(cond.Nom_courbe(i));
    x = cond.BlocageRelatif() ? c->Valeur(temps) - c->Valeur(temps - deltat) : c->Valeur(temps);
  }
  if (fonction) x *= Valeur_fct_au_noeud(cl, *lesFonctionsnD->Trouve(cond.NomF_charge(i)), noe, quoi, fin);
  return x;
}

// True when a window bound is given by a function of local variables (node values): such
// a window is evaluated node by node, the global evaluation would refuse the function.
bool Bornes_par_noeud(const DdlLim& cond, LesFonctions_nD* lesFonctionsnD)
{
  if (!cond.Temps_depend_nD()) return false;
  for (const std::string& nom : {cond.Nom_fctnD_tmin(), cond.Nom_fctnD_tmax()})
    if (!nom.empty() && lesFonctionsnD->Trouve(nom)->NbVariable_locale() != 0) return true;
  return false;
}

}  // namespace

void LesCondLim::MiseAJour_tdt(double mult_gene, LesMaillages* lesMail, const double& deltat,
                               const LesReferences* lesRef, const double& temps, LesCourbes1D* lesCourbes1D,
                               LesFonctions_nD* lesFonctionsnD, const double& coef, bool& chang_statut, int cas,
                               Enum_ddl enu)
{
  ComptageCPU chrono(tempsCL);
  // first pass: fixed/free status
  for (int i = 1; i <= tabBloq.Taille(); ++i)
  {
    DdlLim& cond = tabBloq(i);
    const Reference& ref0 = lesRef->Trouve(cond.NomRef(), cond.NomMaillage());
    const bool tangente = ref0.Indic() == 4 && cond.TypeDeCL() == TANGENTE_CL;
    const bool par_noeud = !tangente && Bornes_par_noeud(cond, lesFonctionsnD);
    if (cond.Temps_depend_nD() && !par_noeud) LesCondLim::Mise_a_jour_t_minmax_ddlLim(cond, lesFonctionsnD);
    if (!par_noeud && cond.Pas_a_prendre_en_compte(temps)) continue;
    if (tangente)
    {
      // the elements of the edges take the tangent when it starts and drop it when it stops
      const bool actif = cond.Temps_actif(temps);
      if (actif != cond.Etat_validation())
        LesCondLim::Tangente_aux_elements(lesMail, static_cast<const ReferenceAF&>(ref0), cond, actif, temps);
      continue;
    }
    if (ref0.Indic() != 1) continue;
    const ReferenceNE& ref = static_cast<const ReferenceNE&>(ref0);
    for (int k = 1; k <= ref.Taille(); ++k)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(k));
      if (par_noeud)
      {
        LesCondLim::Mise_a_jour_t_minmax_ddlLim(noe, cond, lesFonctionsnD);
        if (cond.Pas_a_prendre_en_compte(temps)) continue;
      }
      const bool actif = cond.Temps_actif(temps);
      const int premier = cond.Champ() ? k : 1;
      const int dernier = cond.Champ() ? k : cond.Taille();
      for (int j = premier; j <= dernier; ++j)
      {
        const Enum_ddl d = Converti(cond.ElemLim_const(j).Id_nom(), noe);
        if (!Concerne(d, enu) || !noe.Existe_ici(d) || !noe.En_service(d)) continue;
        if (actif)
        {
          if (!cond.Etat_validation() && !noe.Ddl_fixe(d) && noe.UneVariable(d)) chang_statut = true;
          // freed here, fixed again by the second pass: the count of fixings stays right
          // when several conditions hold the same degree of freedom
          if (noe.Ddl_fixe(d)) Retire_cl(j, cond, d, noe, cas);
        }
        else
        {
          // the window closes: a status change even when the dof is already free (after a
          // restart every dof is read free), the lists of imposed unknowns must forget it
          if (cond.Etat_validation() && noe.UneVariable(d)) chang_statut = true;
          if (noe.Ddl_fixe(d))
          {
            chang_statut = true;
            Retire_cl(j, cond, d, noe, cas);
          }
        }
      }
    }
  }
  // second pass: values
  for (int i = 1; i <= tabBloq.Taille(); ++i)
  {
    DdlLim& cond = tabBloq(i);
    const Reference& ref0 = lesRef->Trouve(cond.NomRef(), cond.NomMaillage());
    if (ref0.Indic() != 1) continue;
    const ReferenceNE& ref = static_cast<const ReferenceNE&>(ref0);
    if (cond.Mouvement_Solide())
    {
      MiseAjour_tdt_second_passage_mvtSolide(mult_gene, lesMail, deltat, cas, lesCourbes1D, lesFonctionsnD, coef,
                                             cond, ref, temps, enu);
      continue;
    }
    for (int k = 1; k <= ref.Taille(); ++k)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(k));
      // a window given by functions may differ from node to node: it is evaluated at the
      // node before deciding, so one node's window never decides for the next ones
      if (cond.Temps_depend_nD()) LesCondLim::Mise_a_jour_t_minmax_ddlLim(noe, cond, lesFonctionsnD);
      if (cond.Pas_a_prendre_en_compte(temps)) continue;
      const int premier = cond.Champ() ? k : 1;
      const int dernier = cond.Champ() ? k : cond.Taille();
      for (int j = premier; j <= dernier; ++j)
      {
        const Enum_ddl d = Converti(cond.ElemLim_const(j).Id_nom(), noe);
        if (!Concerne(d, enu) || !noe.Existe_ici(d)) continue;
        if (!cond.Temps_actif(temps) || (noe.UneVariable(d) && !noe.En_service(d))) continue;
        Mise_cl(j, cond, d, noe, cas);
        double v;
        if (cond.Nom_courbe(j).empty() && cond.NomF_charge(j).empty())
        {
          // entering its window, the support takes the whole value of the load factor, the
          // increments made while it was off included; then it follows the increments
          if (!cond.Etat_validation() && charge_associee != nullptr)
            v = noe.Valeur_0(d) + charge_associee->IntensiteCharge() * cond.ElemLim_const(j).Valeur();
          else
            v = noe.Valeur_t(d) + coef * cond.ElemLim_const(j).Valeur();
        }
        else
        {
          const double x = Facteur(*this, cond, j, noe, lesCourbes1D, lesFonctionsnD, temps, deltat,
                                   "\n *** blocage via une fonction nD pour l'evolution du ddl" + Nom_ddl(d),
                                   "\n *** blocage relatif avec uniquement une fonction nD: ce n'est pas possible"
                                   " pour avoir un blocage relatif il faut utiliser conjointement une courbe de charge "
                                   " pour le temps et une fonction nD pour le reste !!!!",
                                   fin_maj);
          const double base = cond.BlocageRelatif() ? noe.Valeur_t(d) : noe.Valeur_0(d);
          v = base + mult_gene * cond.Echelle_courbe(j) * x;
        }
        noe.Change_val_tdt(d, v);
      }
    }
  }
  Verif_surcharge_blocage(lesMail, lesRef, temps, cas);
}

void LesCondLim::Valeurs_t_du_pas(double mult_gene, LesMaillages* lesMail, const LesReferences* lesRef,
                                  const double& temps, const double& temps_t, LesCourbes1D* lesCourbes1D,
                                  LesFonctions_nD* lesFonctionsnD, const double* facteur_t, Enum_ddl enu,
                                  Enum_dure ou)
{
  ComptageCPU chrono(tempsCL);
  for (int i = 1; i <= tabBloq.Taille(); ++i)
  {
    DdlLim& cond = tabBloq(i);
    const Reference& ref0 = lesRef->Trouve(cond.NomRef(), cond.NomMaillage());
    if (ref0.Indic() != 1 || cond.Mouvement_Solide()) continue;
    const ReferenceNE& ref = static_cast<const ReferenceNE&>(ref0);
    for (int k = 1; k <= ref.Taille(); ++k)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(k));
      if (cond.Temps_depend_nD()) LesCondLim::Mise_a_jour_t_minmax_ddlLim(noe, cond, lesFonctionsnD);
      if (cond.Pas_a_prendre_en_compte(temps) || !cond.Temps_actif(temps)) continue;
      const int premier = cond.Champ() ? k : 1;
      const int dernier = cond.Champ() ? k : cond.Taille();
      for (int j = premier; j <= dernier; ++j)
      {
        const Enum_ddl d = Converti(cond.ElemLim_const(j).Id_nom(), noe);
        if (!Concerne(d, enu) || !noe.Existe_ici(d) || !noe.En_service(d) || !noe.Ddl_fixe(d)) continue;
        // a relative one, and one without curve already followed, went on from the node's
        if (cond.BlocageRelatif()) continue;
        double v;
        if (cond.Nom_courbe(j).empty() && cond.NomF_charge(j).empty())
        {
          if (cond.Etat_validation() || facteur_t == nullptr) continue;
          v = noe.Valeur_0(d) + *facteur_t * cond.ElemLim_const(j).Valeur();
        }
        else
          v = noe.Valeur_0(d) + mult_gene * cond.Echelle_courbe(j) *
                                    Facteur(*this, cond, j, noe, lesCourbes1D, lesFonctionsnD, temps_t, 0.,
                                            "\n *** blocage via une fonction nD pour l'evolution du ddl" + Nom_ddl(d),
                                            "", fin_maj);
        if (ou == TEMPS_tdt)
          noe.Change_val_tdt(d, v);
        else
          noe.Change_val_t(d, v);
      }
    }
  }
}

void LesCondLim::MiseAjour_tdt_second_passage_mvtSolide(double mult_gene, LesMaillages* lesMail,
                                                        const double& deltat, int cas, LesCourbes1D* lesCourbes1D,
                                                        LesFonctions_nD* lesFonctionsnD, const double& coef,
                                                        DdlLim& tabBloq_i, const ReferenceNE& ref,
                                                        const double& temps, Enum_ddl enu)
{
  DdlLim& cond = tabBloq_i;
  const int n = ParaGlob::Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0);
  if (cond.Temps_depend_nD()) LesCondLim::Mise_a_jour_t_minmax_ddlLim(cond, lesFonctionsnD);
  if (cond.Pas_a_prendre_en_compte(temps) || !cond.Temps_actif(temps)) return;
  // in axisymmetry the reading gives the three directions, of which the meridian two move
  KV_VERIF(cond.Taille() == n || (ParaGlob::AxiSymetrie() && cond.Taille() == ParaGlob::Dimension()),
           "\nErreur : le nombre de ddl bloque pour un mouvement solide doit etre egale a la dimension du pb "
               << " ici ParaGlob::Dimension() = " << n << " et le nombre de ddl bloque = " << cond.Taille()
               << fin_mvt);
  MvtSolide& mvt = *cond.MouvementSolide();
  const std::list<String_et_entier>& centres = mvt.Liste_ident_centreNoeud();
  if (!centres.empty())
  {
    std::list<Coordonnee> positions;
    for (const String_et_entier& c : centres)
    {
      const int num_mail = c.nom1.empty() ? 1 : lesMail->NumMaillage(c.nom1);
      const Noeud& centre = lesMail->Noeud_LesMaille(num_mail, c.n);
      KV_VERIF(centre.ExisteCoord2(), "\n erreur: le noeud centre " << c.n
                                          << " n'a pas de coordonnees a t+dt " << fin_mvt);
      positions.push_back(*centre.Coord2());
    }
    mvt.RenseigneCentreNoeud(positions);
  }
  const bool courbe = !cond.Nom_courbe(1).empty();
  const bool fonction = !cond.NomF_charge(1).empty();
  for (int k = 1; k <= ref.Taille(); ++k)
  {
    Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(k));
    if (!Concerne(Converti(cond.ElemLim_const(1).Id_nom(), noe), enu)) continue;
    Coordonnee M;
    double a;
    if (courbe || fonction)
    {
      const double x = Facteur(*this, cond, 1, noe, lesCourbes1D, lesFonctionsnD, temps, deltat,
                               "\n *** blocage via une fonction nD pour l'evolution d'un mouvement solide ",
                               "\n *** blocage relatif d'un mouvement solide avec uniquement une fonction nD: ce "
                               "n'est pas possible"
                               " pour avoir un blocage relatif il faut utiliser conjointement une courbe de charge "
                               " pour le temps et une fonction nD pour le reste !!!!",
                               fin_mvt);
      M = cond.BlocageRelatif() ? noe.Coord1() : noe.Coord0();
      a = mult_gene * cond.Echelle_courbe(1) * x;
    }
    else if (!cond.Etat_validation() && charge_associee != nullptr)
    {
      // entering its window: the whole motion of the load factor from the initial position
      M = noe.Coord0();
      a = charge_associee->IntensiteCharge();
    }
    else
    {
      M = noe.Coord1();
      a = coef;
    }
    mvt.AppliqueMvtSolide(M, a);
    for (int j = 1; j <= n; ++j)
    {
      const Enum_ddl d = Converti(cond.ElemLim_const(j).Id_nom(), noe);
      if (!noe.Existe_ici(d)) continue;
      if (!noe.UneVariable(d) || noe.En_service(d))
      {
        Mise_cl(j, cond, d, noe, cas);
        noe.Change_val_tdt(d, M(j));
      }
    }
  }
}

void LesCondLim::Changement_statut(const LesMaillages*, const LesReferences*, LesFonctions_nD*, const double&,
                                   Enum_ddl)
{
  KV_ARRET("\n methode pas operationnelle, a mettre a jour !!!!" << "\n LesCondLim::Changement_statut(....");
}
