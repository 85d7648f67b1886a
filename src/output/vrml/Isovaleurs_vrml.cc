/*
 * Gathers one table of nodal values per drawn mesh and increment, then converts the tables to
 * colours in one go when the sweep ends. The conversion waits because the global range is known
 * only after the last values have been read. Initialisation has to run first, since it sizes the
 * flags that choose between a value and its change. ExeOrdre then fills list_valeurs, sets the
 * bounds of the spectre, rebuilds list_couleur in the same order and ends with the legend, which
 * therefore shows the last bounds set.
 */
#include "output/vrml/Isovaleurs_vrml.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"

// The number of legend values comes from a temporary Spectre because nb_iso_val is declared before
// the member spectre, which is not yet constructed at this point.
Isovaleurs_vrml::Isovaleurs_vrml()
  : OrdreVisu("........................................isovaleurs", "visualisation des isovaleurs", "iso"),
    nb_iso_val(Spectre().NbCouleurBaseSpectre())
{
}

// The list depends on tenseur_en_absolue_ at the time of the call, so a later change of that flag
// shows only after another call. Without meshes the previous list is kept.
void Isovaleurs_vrml::Init_liste_isovaleur(LesMaillages* lesMail, LesContacts*)
{
  if (lesMail != nullptr) ddl_dispo = lesMail->Les_type_de_ddl_par_noeud(tenseur_en_absolue_);
}

void Isovaleurs_vrml::Initialisation(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                     LesLoisDeComp* lesLoi, DiversStockage* diversStockage, Charge* charge,
                                     LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                     EnumTypeIncre type_incre, int incre,
                                     const std::map<std::string, const double*>& listeVarGlob,
                                     const List_io<TypeQuelconque>& listeVecGlob, bool fil_calcul)
{
  if (type_incre == PREMIER_INCRE || type_incre == DERNIER_INCRE) Init_liste_isovaleur(lesMail, lesContacts);
  OrdreVisu::Initialisation(paraGlob, lesMail, lesRef, lesLoi, diversStockage, charge, lesCondLim, lesContacts,
                            resultats, type_incre, incre, listeVarGlob, listeVecGlob, fil_calcul);
  if (lesMail != nullptr) tab_valeur.Change_taille(lesMail->NbMaillage(), false);
}

// Nearly equal bounds would give the colour scale no width, for instance when the quantity is 0 at
// each node; [0, 1] replaces them. The caller's text must end where the minimum value is to be
// printed.
void Isovaleurs_vrml::Garde_min_max(const char* debut_message)
{
  if (std::fabs(valMaxi - valMini) > ConstMath::petit) return;
  std::cout << debut_message << valMini << " et maxi " << valMaxi
            << " sont trop rapprochees pour le calcul de la plage d'isovaleur"
            << "\n le mini et le maxi sont mis arbitrairement a 0 et 1";
  valMini = 0.;
  valMaxi = 1.;
}

void Isovaleurs_vrml::ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool,
                               LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                               Resultats*, UtilLecture& entreePrinc, EnumTypeIncre type_incre, int, bool animation,
                               const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&)
{
  if (!actif) return;
  // bounds of a mode reduced by the percentages
  auto reduite = [this](double& mini, double& maxi) {
    // With extremes -100 and 300 and percentages 25 and 75, d is 400 and the scale runs from 0 to
    // 200. Percentages 0 and 100 keep the full range.
    const double a = valMini, d = valMaxi - valMini;
    mini = a + d * pour_legende_min / 100.;
    maxi = a + d * pour_legende_max / 100.;
  };
  bool premier_maillage_vu = false;
  for (int im = 1; im <= tab_mail.Taille(); ++im)
  {
    const int i = tab_mail(im);
    if (tab_ddl.Taille() == 0)
    {
      std::cout << "\n *** aucun type de ddl n'est defini en sortie, on ne fait rien \n";
      continue;
    }
    // A mesh skipped here adds no table to list_valeurs.
    if (lesMail == nullptr || i < 1 || i > lesMail->NbMaillage()) continue;
    // a mesh whose quantity was never chosen gets a table of zeros, so that every drawn
    // mesh keeps its colour table; its nodes are not asked for a quantity they lack
    const bool choisi = (i <= tab_ddl.Taille() && tab_ddl(i).Enum() != NU_DDL);
    if (!choisi)
      std::cout << "\n *** aucun ddl n'est choisi pour le maillage " << i << ", ses valeurs sont mises a 0 ";
    // a new sweep starts at its first mesh: the tables of the other meshes of the sweep are
    // kept, one per drawn (increment, mesh) in the order of the coordinate sets
    if (type_incre == PREMIER_INCRE && !premier_maillage_vu)
    {
      premier_maillage_vu = true;
      list_valeurs.clear();
      list_couleur.clear();
      // The extremes start from 0, not from the first value, so the range contains 0: values
      // between 5 and 8 give [0, 8]. Mode 0 must keep its fixed bounds, and mode 2 sets its own
      // for each table below.
      if (choix_min_max == 1 || choix_min_max == 3) valMini = valMaxi = 0.;
    }
    const Enum_ddl e = choisi ? tab_ddl(i).Enum() : NU_DDL;
    // Without a flag for this mesh, the value itself is shown rather than its change.
    const bool valeur = (i <= tab_valeur.Taille()) ? tab_valeur(i) : true;
    const int nbn = lesMail->Nombre_noeud(i);
    Tableau<double> valeurs(nbn, 0.);
    for (int j = 1; choisi && j <= nbn; ++j)
    {
      const Noeud& noe = lesMail->Noeud_LesMaille(i, j);
      // a node that does not carry the quantity shows 0
      if (!noe.Existe_ici(e)) continue;
      // The value at t+dt is preferred; a node without one falls back on its value at t. When the
      // flag is false, the value at 0 is then subtracted, so 12 now and 10 at the start are drawn
      // as 2.
      double x = noe.Tdt() ? noe.Valeur_tdt(e) : noe.Valeur_t(e);
      if (!valeur) x -= noe.Valeur_0(e);
      valeurs(j) = x;
      if (choix_min_max == 1 || choix_min_max == 3)
      {
        if (x > valMaxi) valMaxi = x;
        if (x < valMini) valMini = x;
      }
    }
    list_valeurs.push_back(valeurs);

    // At other increments the values are only stored. The test sits inside the mesh loop, so with
    // two meshes the colouring runs twice; the second pass starts again from the stored values and
    // takes in the extremes of both.
    if (!(type_incre == DERNIER_INCRE || (type_incre == PREMIER_INCRE && !animation))) continue;
    if (choix_min_max == 1 || choix_min_max == 3)
    {
      Garde_min_max("\n *** attention la valeur mini ");
      double mini = valMini, maxi = valMaxi;
      if (choix_min_max == 3) reduite(mini, maxi);
      spectre.Change_min_max(mini, maxi);
    }
    list_couleur.clear();
    for (const Tableau<double>& tab : list_valeurs)
    {
      // Each table gets its own range here, so the same colour can mean different values from one
      // table to the next. valMini and valMaxi end with the extremes of the last table, the one
      // the legend describes.
      if (choix_min_max == 2)
      {
        valMini = valMaxi = 0.;
        for (int k = 1; k <= tab.Taille(); ++k)
        {
          if (tab(k) > valMaxi) valMaxi = tab(k);
          if (tab(k) < valMini) valMini = tab(k);
        }
        Garde_min_max("\n *** attention (2) la valeur mini ");
        double mini = 0., maxi = 0.;
        reduite(mini, maxi);
        spectre.Change_min_max(mini, maxi);
      }
      Tableau<Rgb> couleurs(tab.Taille());
      for (int k = 1; k <= tab.Taille(); ++k) couleurs(k) = spectre.CouleurVal(tab(k));
      list_couleur.push_back(couleurs);
    }
    Sortie_dessin_legende(entreePrinc);
    if (choix_min_max == 2) std::cout << "\n *** attention ici la legende ne concerne que le dernier increment !!";
  }
}

// The file is opened before its stream is requested. A null stream costs only the legend: the
// colour tables are already built.
void Isovaleurs_vrml::Sortie_dessin_legende(UtilLecture& entreePrinc)
{
  entreePrinc.Ouverture_fichier_legende_vrml();
  std::ofstream* sort = entreePrinc.Sort_legende_vrml();
  if (sort == nullptr)
  {
    std::cout << "\n *** le fichier de legende vrml n'est pas ouvert, pas de legende ";
    return;
  }
  Ecrit_legende(*sort);
}
