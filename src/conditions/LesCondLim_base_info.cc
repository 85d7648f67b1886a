// The manager's part of the restart file: full record (case 1), incremental record (case 2).

#include <iostream>
#include <string>

#include "conditions/LesCondLim.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"

namespace {

// One integer of a restart record; a damaged one stops the run.
int LitEntier(std::istream& ent, const char* quoi)
{
  int n = 0;
  ent >> n;
  KV_VERIF(static_cast<bool>(ent), "\n *** erreur en lecture d'un entier: " << quoi << "\n");
  return n;
}

// Reaction table of an incremental record, resized only when its size changes.
void LitReactions(std::istream& ent, Tableau<LesCondLim::ReactStoc>& tab)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "Tableau", "\n *** erreur en lecture d'un tableau, on attendait Tableau "
                                 << " et on a lue " << mot << std::endl);
  ent >> mot;
  const int n = LitEntier(ent, "taille d'un tableau de reactions");
  KV_VERIF(n >= 0, "\n *** erreur en lecture d'un tableau, taille negative: " << n << std::endl);
  if (tab.Taille() != n)
    tab.Change_taille(n);
  for (int i = 1; i <= n; ++i)
    ent >> tab(i);
}

// The reaction torsors of an incremental record, into tors (sized from the command file);
// false for an older record without them, whose stream is left where it was.
bool LitTorseurs(std::istream& ent, Tableau<LesCondLim::TorseurReac>& tors)
{
  const std::streampos debut = ent.tellg();
  std::string mot;
  ent >> mot;
  if (!ent || mot != "torseurs_reactions")
  {
    const bool fin = ent.eof();
    ent.clear();
    ent.seekg(debut);
    if (fin)
      ent.setstate(std::ios::eofbit);
    return false;
  }
  int n = -1;
  ent >> n;
  KV_VERIF(ent && n == tors.Taille(), "\n *** erreur en lecture des torseurs de reaction: " << n
                                           << " torseurs lus, " << tors.Taille() << " attendus\n");
  for (int j = 1; j <= n; ++j)
  {
    int existe = 0;
    ent >> mot >> existe;
    KV_VERIF(ent && mot == "TorseurReac", "\n *** erreur en lecture du torseur de reaction " << j
                                                 << " : on attendait le mot cle TorseurReac et on a lu " << mot << "\n");
    LesCondLim::TorseurReac& t = tors(j);
    ent >> t.resultante >> t.moment;
    KV_VERIF(static_cast<bool>(ent), "\n *** erreur en lecture du torseur de reaction " << j << "\n");
    // which torsors exist comes from the command file
  }
  return true;
}

}  // namespace

std::ostream& operator<<(std::ostream& sort, const LesCondLim::ReactStoc& r)
{
  sort << "ReactStoc " << r.numMail << " " << r.numNoeud << " " << r.ddl << " " << r.casAss;
  return sort;
}

std::istream& operator>>(std::istream& ent, LesCondLim::ReactStoc& r)
{
  std::string mot;
  ent >> mot;
  if (mot != "ReactStoc")
    Sortie(1);
  r.numMail = LitEntier(ent, "numero de maillage d'une reaction");
  r.numNoeud = LitEntier(ent, "numero de noeud d'une reaction");
  ent >> r.ddl;
  r.casAss = LitEntier(ent, "cas d'assemblage d'une reaction");
  return ent;
}

void LesCondLim::Ecriture_base_info(std::ostream& sort, int cas) const
{
  sort << "\n ****LesCondLim \n";
  switch (cas)
  {
    case 1:
    {
      // the array writer leaves 17 digits set: the caller's precision is given back
      const std::streamsize precision = sort.precision();
      sort << " blocage " << tabBloq << " initialisation " << tabInit << " CLL_en_entree " << tab_iocondiline
           << " reactions " << reaction << " reac_CLineaire " << reaction_CLin << " ";
      sort.precision(precision);
      break;
    }
    case 2:
      sort << " reac_ddl_bloque ";
      reaction.Sortir(sort);
      sort << " reac_CLineaire ";
      reaction_CLin.Sortir(sort);
      sort << " ";
      sort << "\n tps_cpu_CL  " << tempsCL;
      sort << "\n tps_cpu_CLL " << tempsCLL;
      // the torsors of the reactions, so that a restart that computes nothing writes them
      sort << "\n torseurs_reactions " << tab_torseurReac.Taille();
      for (int j = 1; j <= tab_torseurReac.Taille(); ++j) sort << "\n" << tab_torseurReac(j);
      break;
    default:
      KV_ARRET("\n **** erreur !! cas non prevu: cas = " << cas << "\n LesCondLim::Ecriture_base_info(...");
  }
}

void LesCondLim::Lecture_base_info(std::istream& ent, int cas, LesReferences&, LesCourbes1D&, LesFonctions_nD&)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "****LesCondLim",
           "\n *** erreur en lecture, on attendait ****LesCondLim " << " et on a lue " << mot);
  // everything is read aside first: a damaged record leaves the manager as it was
  switch (cas)
  {
    case 1:
    {
      if (ParaGlob::NiveauImpression() > 5)
        std::cout << "== lecture des conditions limites \n";
      Tableau<DdlLim> bloq, init;
      Tableau<I_O_Condilineaire> lineaires;
      Tableau<ReactStoc> reac, reac_CLin;
      ent >> mot >> bloq;
      ent >> mot >> init;
      ent >> mot >> lineaires;
      ent >> mot >> reac;
      ent >> mot >> reac_CLin;
      tabBloq = bloq;
      tabInit = init;
      tab_iocondiline = lineaires;
      lieux_lineaires.clear();
      reaction = reac;
      reaction_CLin = reac_CLin;
      tab_CLinApplique.Change_taille(tab_iocondiline.Taille());
      DimensionneTorseurs();
      break;
    }
    case 2:
    {
      Tableau<ReactStoc> reac(reaction), reac_CLin(reaction_CLin);
      Temps_CPU_KVpp cl(tempsCL), cll(tempsCLL);
      ent >> mot;
      LitReactions(ent, reac);
      ent >> mot;
      LitReactions(ent, reac_CLin);
      ent >> mot >> cl;
      ent >> mot >> cll;
      KV_VERIF(static_cast<bool>(ent), "\n *** erreur en lecture des temps cpu des conditions limites \n");
      Tableau<TorseurReac> tors(tab_torseurReac);
      const bool avec_torseurs = LitTorseurs(ent, tors);
      reaction = reac;
      reaction_CLin = reac_CLin;
      tempsCL = cl;
      tempsCLL = cll;
      torseurs_lus.Change_taille(0);
      if (avec_torseurs)
      {
        tab_torseurReac = tors;
        torseurs_lus = tors;
        Publie_torseurs(1, tab_nom_tors_bloq);
        Publie_torseurs(tab_nom_tors_bloq.Taille() + 1, tab_nom_tors_CLL);
      }
      // the state read is a validated one
      reaction_t = reaction;
      reaction_CLin_t = reaction_CLin;
      tab_torseurReac_t = tab_torseurReac;
      break;
    }
    default:
      KV_ARRET("\n **** erreur !! cas non prevu: cas = " << cas << "\n LesCondLim::Lecture_base_info(...");
  }
}

void LesCondLim::Reprend_torseurs_lus()
{
  if (torseurs_lus.Taille() == 0 || torseurs_lus.Taille() != tab_torseurReac.Taille())
    return;
  tab_torseurReac = torseurs_lus;
  Publie_torseurs(1, tab_nom_tors_bloq);
  Publie_torseurs(tab_nom_tors_bloq.Taille() + 1, tab_nom_tors_CLL);
}
