#ifndef ENUM_TYPE_PT_INTEG_H
#define ENUM_TYPE_PT_INTEG_H

// Kind of the integration points of a reference element.
enum Enum_type_pt_integ : int
{
  PTI_GAUSS = 1,          // Gauss-Legendre points
  PTI_GAUSS_LOBATTO = 2   // Gauss-Lobatto points (both ends of the interval included)
};

#endif
