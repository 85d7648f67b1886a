/*
 * Asking a bar for HsurH0 prints a message, then calls Sortie(1).
 */
#include "laws/viscous/Loi_newton1D.h"

#include <iostream>

#include "frame/Sortie.h"

double Loi_newton1D::HsurH0(SaveResul*) const
{
  std::cout << "\n Loi_newton1D::HsurH0(.. , methode non implante pour l'instant ";
  Sortie(1);
}
