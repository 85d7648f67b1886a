/*
 * Solves for the nodal thicknesses alone by Newton iterations while the other unknowns are out of
 * service. Equilibre drives it: a one-time Prepare, then Seulement_epaisseurs, the iterations, and
 * Restaure_services on normal and exceptional exits alike. The matrix factors outlive a call and
 * are reused as long as the size and the place of each thickness are unchanged.
 */
#include "algorithms/EquilibreEpaisseurs.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "assembly/Assemblage.h"
#include "control/ParaAlgoControle.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"

// Defined here, where Assemblage is complete: the unique_ptr member cannot destroy a type that is
// only forward declared in the header.
EquilibreEpaisseurs::EquilibreEpaisseurs() = default;
EquilibreEpaisseurs::~EquilibreEpaisseurs() = default;

void EquilibreEpaisseurs::Prepare(LesMaillages& lesMail)
{
  // Set once, so the element list is not rebuilt: the pointers it keeps require the same elements
  // to stay alive between calls.
  prepare = true;
  for (int m = 1; m <= lesMail.NbMaillage(); ++m)
    for (int e = 1; e <= lesMail.Nombre_element(m); ++e)
    {
      Element& el = lesMail.Element_LesMaille(m, e);
      const Tableau<Noeud*>& noeuds = el.Tab_noeud();
      bool avec = false;
      // One node with an active thickness is enough to keep the element, hence the stop at the
      // first.
      for (int i = 1; i <= noeuds.Taille() && !avec; ++i)
        avec = noeuds(i)->Existe_ici(EPAIS) && noeuds(i)->UneVariable(EPAIS);
      if (avec)
        elements.push_back(&el);
    }
  if (!elements.empty())
  {
    cas = lesMail.InitNouveauCasAssemblage(1);
    assemblage.reset(new Assemblage(cas));
  }
}

void EquilibreEpaisseurs::Seulement_epaisseurs(LesMaillages& lesMail)
{
  services.clear();
  for (int m = 1; m <= lesMail.NbMaillage(); ++m)
    for (int i = 1; i <= lesMail.Nombre_noeud(m); ++i)
    {
      Noeud& n = lesMail.Noeud_LesMaille(m, i);
      const Tableau<Ddl>& t = n.Tab_ddl();
      // One entry per unknown, in mesh, node, then index order; Restaure_services walks the same
      // order with a single counter, so the unknowns must not be added, removed or reordered in
      // between.
      for (int k = 1; k <= t.Taille(); ++k)
        services.push_back(t(k).Service() ? 1 : 0);
      n.Met_hors_service();
      if (n.Existe_ici(EPAIS))
        n.Met_en_service(EPAIS);
    }
}

void EquilibreEpaisseurs::Restaure_services(LesMaillages& lesMail)
{
  std::size_t s = 0;
  for (int m = 1; m <= lesMail.NbMaillage(); ++m)
    for (int i = 1; i <= lesMail.Nombre_noeud(m); ++i)
    {
      Noeud& n = lesMail.Noeud_LesMaille(m, i);
      const Tableau<Ddl>& t = n.Tab_ddl();
      for (int k = 1; k <= t.Taille(); ++k, ++s)
      {
        const Enum_ddl e = t(k).Id_nom();
        const bool avant = services[s] != 0;
        if (avant != t(k).Service())
        {
          if (avant)
            n.Met_en_service(e);
          else
            n.Met_hors_service(e);
        }
      }
    }
}

bool EquilibreEpaisseurs::Equilibre(LesMaillages& lesMail, const ParaAlgoControle& pa)
{
  iterations = 0;
  if (!prepare)
    Prepare(lesMail);
  if (elements.empty())
    return true;
  Seulement_epaisseurs(lesMail);
  bool converge = false;
  double h_maxi = 0.;
  try
  {
    // numbered at each call: the calculation may have renumbered its nodes, which voids the
    // factors kept
    lesMail.MiseAJourPointeurAssemblage(cas);
    const int n = lesMail.NbTotalDdlActifs(EPAIS);
    std::size_t p = 0;
    for (int m = 1; m <= lesMail.NbMaillage(); ++m)
      for (int i = 1; i <= lesMail.Nombre_noeud(m); ++i)
      {
        const Noeud& no = lesMail.Noeud_LesMaille(m, i);
        if (!no.Existe_ici(EPAIS))
          continue;
        h_maxi = std::max(h_maxi, std::fabs(no.Valeur_tdt(EPAIS)));
        const int pos = no.Pointeur_assemblage(EPAIS, cas.n);
        // The p-th thickness met is compared with its place at the previous call; a moved, added
        // or removed one makes the kept factors useless.
        if (p == positions.size())
          positions.push_back(pos);
        else if (positions[p] != pos)
        {
          positions[p] = pos;
          factorisee = false;
        }
        ++p;
      }
    if (p != positions.size())
    {
      positions.resize(p);
      factorisee = false;
    }
    if (!raideur || raideur->Nb_ligne() != n)
    {
      int demi = 0, total = 0;
      lesMail.Largeur_Bande(demi, total, cas);
      // The half width is held between 1 and n: 0 becomes 1, and 12 with n = 5 becomes 5.
      demi = std::max(1, std::min(demi, n));
      raideur.reset(new MatBand(BANDE_SYMETRIQUE, demi, n, 0.));
      factorisee = false;
    }
    if (residu.Taille() != n)
      residu.Change_taille(n);
    // Newton's method with the tangent of an earlier iteration, or of an earlier call, as
    // long as it converges quickly: a residual pass costs less than a tangent's
    int depuis_tangente = 0;
    while (!converge && iterations < iterations_maxi)
    {
      ++iterations;
      residu.Zero();
      // Without factors, tangents are built at iterations 1, 4, 7 and so on; with factors kept
      // from an earlier call, iterations 1 to 3 use them and the first new tangent comes at 4.
      const bool tangente = !factorisee || depuis_tangente >= iterations_avant_tangente;
      if (tangente)
      {
        raideur->Initialise(0.);
        for (Element* el : elements)
        {
          const Element::ResRaid r = el->Calcul_implicit(pa);
          assemblage->AssemSM(residu, *r.res, el->TableauDdl(), el->Tab_noeud());
          assemblage->AssembMatSym(*raideur, *r.raid, el->TableauDdl(), el->Tab_noeud());
        }
        // From here raideur holds factors, no longer the tangent, which is why it is zeroed before
        // each new assembly.
        raideur->Preparation_resol();
        factorisee = true;
        depuis_tangente = 0;
      }
      else
        for (Element* el : elements)
          assemblage->AssemSM(residu, *el->CalculResidu_tdt(pa), el->TableauDdl(), el->Tab_noeud());
      ++depuis_tangente;
      // The solution replaces the right-hand side: residu now holds the thickness corrections,
      // which the update and the convergence test below use.
      raideur->Simple_Resol_systID(residu);
      lesMail.PlusDelta_tdt(residu, cas);
      // h_maxi dates from before the iterations; for a largest thickness of 2 the bound is 2e-14.
      converge = residu.Max_val_abs() <= precision * h_maxi;
    }
  }
  catch (...)
  {
    Restaure_services(lesMail);
    throw;
  }
  Restaure_services(lesMail);
  if (!converge && ParaGlob::NiveauImpression() > 0)
    std::cout << "\n *** les epaisseurs nodales n'atteignent pas leur equilibre en " << iterations_maxi
              << " iterations (correction relative " << residu.Max_val_abs() / std::max(h_maxi, 1.e-300)
              << ", borne " << precision << ") ";
  return converge;
}
