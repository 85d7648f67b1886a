// Stand-in for the view writers of the iso-value order while they are built on their own
// branch: the order writes no view of its own, and the header and coordinate writers that
// the deformed-shape order shares are given their plain form. This file goes away when
// the view writers are merged.
#include <iostream>

#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "mesh/Noeud.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"
#include "output/gmsh/Mail_initiale_Gmsh.h"

void Isovaleurs_Gmsh::ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                               DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture&,
                               EnumTypeIncre, int, bool, const std::map<std::string, const double*>&,
                               const List_io<TypeQuelconque>&)
{
}

void Isovaleurs_Gmsh::EnteteNodeData(std::ostream& sort, int incre, double temps, const std::string& nom,
                                     int nb_composante) const
{
  sort << "\n\n$NodeData \n1 \n\"" << nom << "\"\n1 \n";
  if (incre > 999999)
    sort << incre % 1000000;
  else
    sort << temps;
  sort << "\n3 \n" << ((incre > 999999) ? incre % 1000000 : incre) << "\n" << nb_composante << "\n"
       << ((mailInitial != nullptr) ? mailInitial->Nb_total_noeud() : 0);
}

void Isovaleurs_Gmsh::SortieDefCoordonnees_old_format(std::ostream& sort, int incre, int, const Tableau<int>& tab_mail,
                                                      LesMaillages* lesMail) const
{
  const int dim = ParaGlob::Dimension();
  const char* const axes = "XYZ";
  for (int p = 1; p <= tab_mail.Taille(); ++p)
  {
    const int m = tab_mail(p);
    const int decal = (mailInitial != nullptr) ? mailInitial->DecalNumNoeud(m) : 0;
    for (int j = 1; j <= lesMail->Nombre_noeud(m); ++j)
    {
      const Noeud& no = lesMail->Noeud_LesMaille(m, j);
      const Coordonnee& x = no.ExisteCoord2() ? *no.Coord2() : no.Coord0();
      const int n = j + decal;
      sort << "\n";
      for (int a = 3; a >= 1; --a)
      {
        sort << axes[a - 1] << n << "i" << incre << " = ";
        if (a <= dim && a <= x.Dimension())
          sort << x(a);
        else
          sort << 0;
        sort << " ; ";
      }
    }
  }
}

void Isovaleurs_Gmsh::SortieUseUneCoordonnee(int incre, std::ostream& sort, bool fin, int num_noeud) const
{
  sort << "X" << num_noeud << "i" << incre << ",Y" << num_noeud << "i" << incre << ",Z" << num_noeud << "i" << incre
       << (fin ? "){" : ", ");
}

void Isovaleurs_Gmsh::EnteteView(std::ostream& sort, int incre, const std::string& nom, int num) const
{
  sort << "\n\n View \"" << nom << " incre= " << incre;
  if (num != 0)
    sort << ",  NB tab  " << num;
  sort << "\" { ";
}
